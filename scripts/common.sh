# Shared by ./run and ./test: installs the Debian packages the build needs, then builds.

ORIBEL_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
                 fonts-liberation xvfb xauth poppler-utils)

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

# build_project BUILD_DIR [TARGET...]
build_project() {
    local dir="$1"
    shift
    local werror=OFF
    [ -n "${CI:-}" ] && werror=ON
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORIBEL_WERROR="$werror" >/dev/null
    local targets=()
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
}
