# Shared by ./run and ./test: installs the Debian packages the build needs, then builds.

ORIBEL_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libgtest-dev libbenchmark-dev
                 fonts-liberation xvfb xauth x11-utils procps poppler-utils
                 cups-daemon cups-client # a private print server for the printing test
                 bindfs fuse3 # two mounts of one folder for the shared-folder test
                 lintian desktop-file-utils python3 # the package test: Debian's checks, a terminal
                 libespeak-ng-dev libespeak-ng1 espeak-ng-data) # the read-aloud: espeak-ng's French voice

ensure_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installation des paquets manquants : ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ensure_locale NAME: generates a locale such as fr_FR.UTF-8 unless `locale -a` already lists it.
ensure_locale() {
    local name="$1"
    local wanted available
    wanted=$(tr 'A-Z' 'a-z' <<<"$name" | tr -d '-')
    available=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-')
    grep -qx -F "$wanted" <<<"$available" && return 0
    ensure_packages locales
    echo "Génération de la locale $name"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    local line="$name ${name##*.}"
    if grep -qx -F "# $line" /etc/locale.gen; then
        $sudo sed -i "s/^# $line\$/$line/" /etc/locale.gen
    elif ! grep -qx -F "$line" /etc/locale.gen; then
        echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen
}

# build_project BUILD_DIR [TARGET...]
# ORIBEL_CMAKE_OPTIONS, an array when set, adds its options to the configuration (./test --sanitize).
build_project() {
    local dir="$1"
    shift
    local werror=OFF
    [ -n "${CI:-}" ] && werror=ON
    local extra=()
    if [ -n "${ORIBEL_CMAKE_OPTIONS+set}" ]; then
        extra=("${ORIBEL_CMAKE_OPTIONS[@]}")
    fi
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORIBEL_WERROR="$werror" "${extra[@]}" >/dev/null
    local targets=()
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
}
