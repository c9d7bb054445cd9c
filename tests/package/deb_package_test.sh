#!/bin/sh
# deb_package_test.sh BUILD_DIR DATA_DIR VERSION
# Packs the build with CPack into a temporary directory, checks it with lintian when it is installed,
# unpacks the .deb with dpkg -x into a temporary root and runs what it installed there: oribel-admin,
# oribel-init-station, oribel-station (the menu entry), oribel-kiosk.
set -u

build=$1
data=$2
version=$3
# Runs a program on a terminal of its own (python3), for what is typed without echo.
terminal="python3 $(dirname "$0")/terminal.py"

if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "dpkg-deb est absent : test du paquet Debian sauté."
    exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echecs=0
echec() {
    echo "ÉCHEC : $*"
    echecs=$((echecs + 1))
}
# meme A B: the two files hold the same bytes.
meme() {
    cmp -s "$1" "$2" || echec "$2 diffère de $1"
}

# --- The package: name, fields, contents -------------------------------------------------------
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "ÉCHEC : cpack n'a pas construit le paquet"
    exit 1
fi
deb="$tmp/pkg/oribel_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    ls "$tmp/pkg"
    echo "ÉCHEC : $deb absent"
    exit 1
fi

champ() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(champ Package)" = oribel ] || echec "Package : $(champ Package)"
[ "$(champ Version)" = "$version" ] || echec "Version : $(champ Version)"
[ -n "$(champ Maintainer)" ] || echec "Maintainer vide"
[ -n "$(champ Section)" ] || echec "Section vide"
champ Description | grep -q "orientation" || echec "Description : $(champ Description)"
for dependance in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 fonts-liberation; do
    champ Depends | tr ',' '\n' | grep -q "^ *$dependance\( \|$\)" ||
        echec "Depends sans $dependance : $(champ Depends)"
done

# lintian, Debian's own check of a package: no error, no warning, and no information tag either;
# those that do not apply to the package are overridden, with their reason, in its overrides file.
if command -v lintian >/dev/null 2>&1; then
    lintian --display-info --fail-on error,warning,info "$deb" >"$tmp/lintian.txt" 2>"$tmp/lintian-erreurs.txt"
    code=$?
    if [ "$code" -ne 0 ] || grep -q '^[EWI]: ' "$tmp/lintian.txt"; then
        echec "lintian (code $code) : $(cat "$tmp/lintian.txt" "$tmp/lintian-erreurs.txt")"
    fi
else
    echo "lintian est absent : vérification Debian du paquet sautée."
fi

root="$tmp/root"
dpkg-deb -x "$deb" "$root" || { echo "ÉCHEC : dpkg-deb -x"; exit 1; }
for programme in usr/bin/oribel usr/bin/oribel-admin usr/bin/oribel-admin-print usr/bin/oribel-init-station \
    usr/bin/oribel-kiosk usr/bin/oribel-station usr/libexec/oribel/oribel-message; do
    if [ ! -f "$root/$programme" ] || [ ! -x "$root/$programme" ]; then
        echec "/$programme absent ou non exécutable"
    fi
done
# Hardened and stripped as Debian's own programs: position-independent, full RELRO, stack protector,
# fortified calls, and no compiler identification.
if command -v readelf >/dev/null 2>&1; then
    for programme in usr/bin/oribel usr/bin/oribel-admin usr/bin/oribel-admin-print usr/libexec/oribel/oribel-message; do
        fichier="$root/$programme"
        readelf -h "$fichier" | grep -q 'Type: *DYN' || echec "$programme n'est pas un exécutable indépendant de la position"
        readelf -lW "$fichier" | grep -q 'GNU_RELRO' || echec "$programme sans RELRO"
        readelf -dW "$fichier" | grep -q 'BIND_NOW\|FLAGS.*NOW' || echec "$programme sans liaison immédiate (-z now)"
        readelf --dyn-syms -W "$fichier" | grep -q '__stack_chk_fail' || echec "$programme sans protection de la pile"
        # The message box copies only what it knows the size of: it has no fortified call to make.
        [ "$programme" = usr/libexec/oribel/oribel-message ] || readelf --dyn-syms -W "$fichier" | grep -q '_chk@' ||
            echec "$programme sans fonctions renforcées (_FORTIFY_SOURCE)"
        ! readelf -SW "$fichier" | grep -q ' \.comment ' || echec "$programme garde sa section .comment"
    done
else
    echo "readelf est absent : durcissement des programmes non vérifié."
fi
for fichier in "$data"/*; do
    meme "$fichier" "$root/usr/share/oribel/$(basename "$fichier")"
done
for page in oribel oribel-admin oribel-admin-print oribel-init-station oribel-kiosk oribel-station; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q '^\.TH ' ||
        echec "page de manuel $page.1.gz absente ou illisible"
done
# French typography: a space before the colon, also where a man page macro glues words together.
if command -v man >/dev/null 2>&1; then
    for page in "$root"/usr/share/man/man1/*.1.gz; do
        MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null >"$tmp/page.txt"
        grep -n '[^ ]:\( \|$\)' "$tmp/page.txt" >"$tmp/deux-points.txt" &&
            echec "$(basename "$page") : deux-points sans espace avant : $(cat "$tmp/deux-points.txt")"
    done
fi
grep -q '^Copyright: ' "$root/usr/share/doc/oribel/copyright" 2>/dev/null || echec "/usr/share/doc/oribel/copyright absent"
gzip -dc "$root/usr/share/doc/oribel/changelog.gz" 2>/dev/null | head -1 | grep -q "^oribel ($version) " ||
    echec "/usr/share/doc/oribel/changelog.gz absent ou sans la version $version"
# Every command of the help has its entry in the man page: a tag line (after .TP) that starts with it.
gzip -dc "$root/usr/share/man/man1/oribel-admin.1.gz" |
    sed 's/\\f[BIRP]//g; s/\\-/-/g; s/"//g; s/^\.[BIR][BIR]* //' >"$tmp/oribel-admin.1"
"$root/usr/bin/oribel-admin" --help >"$tmp/aide.txt"
sed -n '/^Commandes :/,/^$/p' "$tmp/aide.txt" | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' >"$tmp/commandes"
[ "$(wc -l <"$tmp/commandes")" -ge 5 ] || echec "commandes illisibles dans l'aide de oribel-admin"
while read -r commande; do
    awk -v c="$commande" 'precedente == ".TP" && $1 == c { trouve = 1 } { precedente = $0 } END { exit !trouve }' \
        "$tmp/oribel-admin.1" || echec "la page de manuel de oribel-admin ne décrit pas la commande $commande"
done <"$tmp/commandes"
# The desktop entries start programs the package installs, with the package's own icon.
for entree in applications/oribel.desktop xsessions/oribel.desktop; do
    fichier="$root/usr/share/$entree"
    if [ ! -f "$fichier" ]; then
        echec "/usr/share/$entree absent"
        continue
    fi
    grep -q '^\[Desktop Entry\]$' "$fichier" || echec "$entree : pas de groupe [Desktop Entry]"
    grep -q '^Name=.' "$fichier" || echec "$entree : pas de Name"
    grep -q '^Comment=.' "$fichier" || echec "$entree : pas de Comment"
    grep -q '^Keywords=.*;' "$fichier" || echec "$entree : pas de Keywords"
    commande=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$fichier")
    [ -x "$root/usr/bin/$commande" ] || echec "$entree : Exec=$commande n'est pas un programme du paquet"
    icone=$(sed -n 's/^Icon=//p' "$fichier")
    grep -q '<svg ' "$root/usr/share/icons/hicolor/scalable/apps/$icone.svg" 2>/dev/null ||
        echec "$entree : Icon=$icone n'est pas une icône SVG du paquet"
    if command -v desktop-file-validate >/dev/null 2>&1; then
        desktop-file-validate "$fichier" >"$tmp/validation.txt" 2>&1 ||
            echec "$entree : desktop-file-validate : $(cat "$tmp/validation.txt")"
    fi
done
grep -q '^Exec=oribel-kiosk$' "$root/usr/share/xsessions/oribel.desktop" ||
    echec "la session X ne lance pas oribel-kiosk"
grep -q '^Exec=oribel-station$' "$root/usr/share/applications/oribel.desktop" ||
    echec "le menu ne lance pas oribel-station"

# --- oribel-admin, as installed ----------------------------------------------------------------
"$root/usr/bin/oribel-admin" --help >"$tmp/aide.txt" 2>&1
code=$?
[ "$code" -eq 0 ] || echec "oribel-admin --help : code $code"
grep -q '^Usage : oribel-admin' "$tmp/aide.txt" || echec "oribel-admin --help sans usage : $(cat "$tmp/aide.txt")"

# --- oribel-init-station, on the installed data --------------------------------------------------
init() {
    ORIBEL_DATA="$root/usr/share/oribel" ORIBEL_DEFAULTS="$tmp/aucun" "$root/usr/bin/oribel-init-station" "$@" \
        >"$tmp/init.txt" 2>&1
}
st="$tmp/st"
init "$st"
code=$?
[ "$code" -eq 0 ] || echec "oribel-init-station : code $code ; $(cat "$tmp/init.txt")"
meme "$data/OribelFrance.etl" "$st/ORIBEL.ETL"
for nom in oribelBelgique.etl Site.ini kiosque.txt Autodoc.txt Metiers.txt; do
    meme "$data/$nom" "$st/$nom"
done
[ ! -e "$st/OribelFrance.etl" ] || echec "OribelFrance.etl copié sous son nom dans la station"
# The data and the Oribel.Ini of a first start: eleven lines, the station's own directory on lines 5 and 6.
[ "$(find "$st" -mindepth 1 | wc -l)" -eq "$(($(find "$data" -mindepth 1 | wc -l) + 1))" ] || echec "fichiers en trop ou manquants dans la station : $(ls -A "$st")"
grep -q '^Écrit : Oribel.Ini$' "$tmp/init.txt" || echec "oribel-init-station ne dit pas avoir écrit Oribel.Ini : $(cat "$tmp/init.txt")"
propre=$(cd "$st" && pwd -P)
[ "$(wc -l <"$st/Oribel.Ini")" -eq 11 ] && [ "$(tr -d '\r' <"$st/Oribel.Ini" | sed -n '5p;6p' | sort -u)" = "$propre" ] &&
    [ "$(tr -cd '\r' <"$st/Oribel.Ini" | wc -c)" -eq 11 ] || echec "Oribel.Ini de premier lancement attendu : $(od -c "$st/Oribel.Ini")"
"$root/usr/bin/oribel-admin" --station "$st" list >"$tmp/list.txt" 2>&1 || echec "oribel-admin refuse le dossier préparé : $(cat "$tmp/list.txt")"

# The print command reaches oribel-admin-print beside the installed oribel-admin, which answers
# that there is no such save.
impression="$tmp/impression"
init "$impression"
"$root/usr/bin/oribel-admin" --station "$impression" print Inexistant >"$tmp/print.txt" 2>&1
code=$?
if [ "$code" -ne 1 ] || ! grep -q "Inexistant : aucune sauvegarde" "$tmp/print.txt"; then
    echec "oribel-admin print sans oribel-admin-print (code $code) : $(cat "$tmp/print.txt")"
fi

# Run again: what is present stays, what is missing comes back.
printf 'NomSite=CIO modifié\n' >"$st/Site.ini"
printf 'Times New Roman\r\n' >"$st/Oribel.Ini"
rm "$st/Metiers.txt"
init "$st"
code=$?
[ "$code" -eq 0 ] || echec "seconde préparation : code $code ; $(cat "$tmp/init.txt")"
[ "$(cat "$st/Site.ini")" = "NomSite=CIO modifié" ] || echec "Site.ini modifié a été remplacé"
[ "$(cat "$st/Oribel.Ini")" = "$(printf 'Times New Roman\r')" ] || echec "Oribel.Ini modifié a été remplacé"
grep -q '^Gardé : Oribel.Ini (déjà présent)$' "$tmp/init.txt" || echec "Oribel.Ini gardé non signalé : $(cat "$tmp/init.txt")"
meme "$data/Metiers.txt" "$st/Metiers.txt"
meme "$data/OribelFrance.etl" "$st/ORIBEL.ETL"

# --code: the operator code's hashed line in Site.ini, which only the station's account may read.
# code_de FILE CODE: the CodeOperateur= line of FILE is the only one and holds the hash of CODE.
code_de() {
    python3 - "$1" "$2" <<'FIN'
import hashlib, sys
lines = [l for l in open(sys.argv[1], encoding="utf-8").read().splitlines() if l.startswith("CodeOperateur=")]
assert len(lines) == 1, lines
form, iterations, salt, digest = lines[0][len("CodeOperateur="):].split("$")
assert form == "pbkdf2-sha256", form
assert hashlib.pbkdf2_hmac("sha256", sys.argv[2].encode(), bytes.fromhex(salt), int(iterations)).hex() == digest
FIN
}
if ! command -v python3 >/dev/null 2>&1; then
    echo "python3 est absent : code opérateur (--code, terminal) non vérifié."
else
    code_pipe="$tmp/code-pipe"
    printf 'Tilleuls 2026\n' | init --code "$code_pipe"
    code=$?
    [ "$code" -eq 0 ] || echec "--code lu sur un tube : code $code ; $(cat "$tmp/init.txt")"
    code_de "$code_pipe/Site.ini" "Tilleuls 2026" || echec "--code lu sur un tube : $(cat "$code_pipe/Site.ini")"
    [ "$(grep -v '^CodeOperateur=' "$code_pipe/Site.ini")" = "$(cat "$data/Site.ini")" ] ||
        echec "--code : les autres lignes de Site.ini ont changé"
    [ "$(stat -c %a "$code_pipe/Site.ini")" = 600 ] || echec "--code : Site.ini en mode $(stat -c %a "$code_pipe/Site.ini")"
    [ -f "$code_pipe/Oribel.Ini" ] || echec "--code : pas d'Oribel.Ini"

    # On a terminal, as passwd: a prompt, the code twice, nothing of it shown. A code already there is
    # replaced, and a second run with two different codes changes nothing.
    code_terminal="$tmp/code-terminal"
    printf 'Clé été\nClé été\n' | ORIBEL_DATA="$root/usr/share/oribel" ORIBEL_DEFAULTS="$tmp/aucun" \
        $terminal "$tmp/terminal.txt" "$root/usr/bin/oribel-init-station" --code "$code_terminal" >/dev/null
    code=$?
    [ "$code" -eq 0 ] || echec "--code sur un terminal : code $code ; $(cat "$tmp/terminal.txt")"
    code_de "$code_terminal/Site.ini" "Clé été" || echec "--code sur un terminal : $(cat "$code_terminal/Site.ini")"
    [ "$(grep -c 'Code opérateur : \|Retapez le code opérateur : ' "$tmp/terminal.txt")" -eq 2 ] ||
        echec "--code sur un terminal : pas les deux questions ; $(cat "$tmp/terminal.txt")"
    ! grep -q 'Clé' "$tmp/terminal.txt" || echec "--code sur un terminal : le code s'affiche ; $(cat "$tmp/terminal.txt")"
    cp "$code_terminal/Site.ini" "$tmp/site-avant"
    printf '1234\n1243\n' | ORIBEL_DATA="$root/usr/share/oribel" ORIBEL_DEFAULTS="$tmp/aucun" \
        $terminal "$tmp/terminal.txt" "$root/usr/bin/oribel-init-station" --code "$code_terminal" >/dev/null
    code=$?
    [ "$code" -eq 1 ] || echec "--code, deux codes différents : code $code ; $(cat "$tmp/terminal.txt")"
    grep -q 'les deux codes tapés diffèrent' "$tmp/terminal.txt" || echec "--code, deux codes différents : $(cat "$tmp/terminal.txt")"
    meme "$tmp/site-avant" "$code_terminal/Site.ini"

    # oribel-admin code-operateur asks the same way on a terminal.
    printf 'abcd\nabcd\n' | $terminal "$tmp/terminal.txt" "$root/usr/bin/oribel-admin" code-operateur >/dev/null
    code=$?
    [ "$code" -eq 0 ] || echec "code-operateur sur un terminal : code $code ; $(cat "$tmp/terminal.txt")"
    ! grep -q 'abcd' "$tmp/terminal.txt" || echec "code-operateur sur un terminal : le code s'affiche ; $(cat "$tmp/terminal.txt")"
    tr -d '\r' <"$tmp/terminal.txt" | grep '^CodeOperateur=' >"$tmp/ligne.txt"
    code_de "$tmp/ligne.txt" abcd || echec "code-operateur sur un terminal : $(cat "$tmp/terminal.txt")"
fi

# Names are compared without case, and the norms as one set: a station after the Belgian swap
# (OribelFrance.etl and oribel.etl) gets neither ORIBEL.ETL nor oribelBelgique.etl back.
belge="$tmp/belge"
mkdir "$belge"
cp "$data/OribelFrance.etl" "$belge/OribelFrance.etl"
cp "$data/oribelBelgique.etl" "$belge/oribel.etl"
printf 'NomSite=Centre PMS\n' >"$belge/site.INI"
init "$belge"
code=$?
[ "$code" -eq 0 ] || echec "station belge : code $code ; $(cat "$tmp/init.txt")"
for absent in ORIBEL.ETL oribelBelgique.etl Site.ini; do
    [ ! -e "$belge/$absent" ] || echec "station belge : $absent ajouté à côté de son équivalent"
done
meme "$data/oribelBelgique.etl" "$belge/oribel.etl"
meme "$data/kiosque.txt" "$belge/kiosque.txt"

# Without a directory: the one of the kiosk session and of the menu entry.
HOME="$tmp/maison-init" init
code=$?
[ "$code" -eq 0 ] || echec "sans dossier : code $code ; $(cat "$tmp/init.txt")"
[ -f "$tmp/maison-init/station/Oribel.Ini" ] && [ -f "$tmp/maison-init/station/ORIBEL.ETL" ] ||
    echec "sans dossier : \$HOME/station non préparé ; $(cat "$tmp/init.txt")"
printf 'ORIBEL_STATION=%s\n' "$tmp/reglee" >"$tmp/default-init"
ORIBEL_DATA="$root/usr/share/oribel" ORIBEL_DEFAULTS="$tmp/default-init" HOME="$tmp/maison-init" \
    "$root/usr/bin/oribel-init-station" >"$tmp/init.txt" 2>&1
[ -f "$tmp/reglee/Oribel.Ini" ] || echec "sans dossier : ORIBEL_STATION= non suivi ; $(cat "$tmp/init.txt")"

# Failures and usage.
env -u HOME ORIBEL_DATA="$root/usr/share/oribel" ORIBEL_DEFAULTS="$tmp/aucun" "$root/usr/bin/oribel-init-station" \
    >"$tmp/init.txt" 2>&1
[ $? -eq 2 ] || echec "ni dossier ni HOME : le code de retour n'est pas 2"
grep -q "donnez le dossier de station" "$tmp/init.txt" || echec "ni dossier ni HOME : message $(cat "$tmp/init.txt")"
init "$tmp/a" "$tmp/b"
[ $? -eq 2 ] || echec "deux dossiers : le code de retour n'est pas 2"
grep -q "^Usage : oribel-init-station" "$tmp/init.txt" || echec "deux dossiers : pas d'usage"
[ ! -e "$tmp/a" ] && [ ! -e "$tmp/b" ] || echec "deux dossiers : un dossier a été créé"
init "$st/Site.ini"
[ $? -eq 1 ] || echec "un fichier pour dossier : le code de retour n'est pas 1"
[ "$(cat "$st/Site.ini")" = "NomSite=CIO modifié" ] || echec "Site.ini touché quand il est donné pour dossier"
ORIBEL_DATA="$tmp/rien" "$root/usr/bin/oribel-init-station" "$tmp/st2" >"$tmp/init.txt" 2>&1
[ $? -eq 1 ] || echec "sans données : le code de retour n'est pas 1"
grep -q "données introuvables" "$tmp/init.txt" || echec "sans données : message $(cat "$tmp/init.txt")"

# --- oribel-station, the menu entry: the station in its directory, or a message --------------------
# A copy of the installed scripts beside a stand-in station that records where it ran, and a stand-in
# message box that records what it was given.
menu="$tmp/menu"
mkdir -p "$menu/bin" "$menu/libexec/oribel"
cp "$root/usr/bin/oribel-station" "$root/usr/bin/oribel-init-station" "$menu/bin/"
ln -s "$root/usr/bin/oribel-admin" "$menu/bin/oribel-admin"
cat >"$menu/bin/oribel" <<'FIN'
#!/bin/sh
pwd >>"$MENU_JOURNAL"
exit 3
FIN
cat >"$menu/libexec/oribel/oribel-message" <<'FIN'
#!/bin/sh
printf '%s\n' "$@" >>"$MENU_MESSAGES"
FIN
chmod +x "$menu/bin/oribel" "$menu/libexec/oribel/oribel-message"
lancer_menu() {
    : >"$tmp/menu-journal"
    : >"$tmp/menu-messages"
    MENU_JOURNAL="$tmp/menu-journal" MENU_MESSAGES="$tmp/menu-messages" DISPLAY=:99 \
        "$menu/bin/oribel-station" >"$tmp/menu.txt" 2>&1
}
menu_maison="$tmp/menu-maison"
mkdir "$menu_maison"
for cas in absent "sans Oribel.Ini"; do
    [ "$cas" = absent ] || mkdir -p "$menu_maison/station"
    HOME="$menu_maison" ORIBEL_DEFAULTS="$tmp/aucun" lancer_menu
    code=$?
    [ "$code" -eq 1 ] || echec "menu, dossier $cas : code $code"
    [ ! -s "$tmp/menu-journal" ] || echec "menu, dossier $cas : station lancée dans $(cat "$tmp/menu-journal")"
    grep -q "$menu_maison/station" "$tmp/menu-messages" && grep -q "oribel-init-station" "$tmp/menu-messages" ||
        echec "menu, dossier $cas : message $(cat "$tmp/menu-messages")"
    grep -q "oribel-init-station" "$tmp/menu.txt" || echec "menu, dossier $cas : rien sur la sortie d'erreur"
    [ -z "$(ls -A "$menu_maison/station" 2>/dev/null)" ] || echec "menu, dossier $cas : fichiers écrits $(ls -A "$menu_maison/station")"
done
grep -q "n'est pas encore un dossier de station" "$tmp/menu-messages" || echec "menu, dossier sans Oribel.Ini : $(cat "$tmp/menu-messages")"
# Prepared as the message says, the station starts there, and its exit code comes back.
HOME="$menu_maison" ORIBEL_DATA="$root/usr/share/oribel" ORIBEL_DEFAULTS="$tmp/aucun" "$menu/bin/oribel-init-station" \
    >"$tmp/init.txt" 2>&1 || echec "menu : oribel-init-station sans dossier ; $(cat "$tmp/init.txt")"
HOME="$menu_maison" ORIBEL_DEFAULTS="$tmp/aucun" lancer_menu
code=$?
[ "$code" -eq 3 ] || echec "menu, dossier préparé : code $code au lieu de celui de la station ; $(cat "$tmp/menu.txt")"
[ "$(cat "$tmp/menu-journal")" = "$(cd "$menu_maison/station" && pwd)" ] || echec "menu : station lancée dans $(cat "$tmp/menu-journal")"
[ ! -s "$tmp/menu-messages" ] || echec "menu, dossier préparé : message $(cat "$tmp/menu-messages")"
# ORIBEL_STATION= of /etc/default/oribel, as for the kiosk.
printf 'ORIBEL_STATION=%s\n' "$st" >"$tmp/default-menu"
HOME="$menu_maison" ORIBEL_DEFAULTS="$tmp/default-menu" lancer_menu
[ "$(cat "$tmp/menu-journal")" = "$(cd "$st" && pwd)" ] || echec "menu avec ORIBEL_STATION : lancé dans $(cat "$tmp/menu-journal")"

# --- oribel-kiosk: restarts after a crash, ends after a normal exit ------------------------------
# A copy of the installed scripts beside a stand-in station that records where it ran and exits
# with the codes of $tmp/codes, one per run.
kiosque="$tmp/kiosque"
mkdir "$kiosque"
cp "$root/usr/bin/oribel-kiosk" "$root/usr/bin/oribel-init-station" "$kiosque/"
ln -s "$root/usr/bin/oribel-admin" "$kiosque/oribel-admin"
cat >"$kiosque/oribel" <<'FIN'
#!/bin/sh
pwd >>"$KIOSQUE_JOURNAL"
code=$(head -n 1 "$KIOSQUE_CODES")
sed -i 1d "$KIOSQUE_CODES"
exit "${code:-0}"
FIN
chmod +x "$kiosque/oribel"
kiosk() {
    KIOSQUE_JOURNAL="$tmp/journal" KIOSQUE_CODES="$tmp/codes" ORIBEL_PAUSE=0 \
        ORIBEL_DATA="$root/usr/share/oribel" "$kiosque/oribel-kiosk" >"$tmp/kiosk.txt" 2>&1
}

printf 'ORIBEL_STATION=%s\n' "$tmp/borne" >"$tmp/default"
printf '139\n1\n0\n' >"$tmp/codes"
: >"$tmp/journal"
ORIBEL_DEFAULTS="$tmp/default" HOME="$tmp/maison" kiosk
code=$?
[ "$code" -eq 0 ] || echec "kiosque : code $code après une sortie normale ; $(cat "$tmp/kiosk.txt")"
[ "$(wc -l <"$tmp/journal")" -eq 3 ] || echec "kiosque : $(wc -l <"$tmp/journal") lancements au lieu de 3"
[ "$(sort -u "$tmp/journal")" = "$(cd "$tmp/borne" 2>/dev/null && pwd)" ] ||
    echec "kiosque : lancé dans $(sort -u "$tmp/journal") au lieu de $tmp/borne"
meme "$data/OribelFrance.etl" "$tmp/borne/ORIBEL.ETL"
[ -f "$tmp/borne/Oribel.Ini" ] || echec "kiosque : dossier préparé sans Oribel.Ini"
grep -q "redémarrage" "$tmp/kiosk.txt" || echec "kiosque : redémarrage non signalé"

# Without /etc/default/oribel the station is $HOME/station.
printf '0\n' >"$tmp/codes"
: >"$tmp/journal"
ORIBEL_DEFAULTS="$tmp/aucun" HOME="$tmp/maison" kiosk
code=$?
[ "$code" -eq 0 ] || echec "kiosque sans réglages : code $code"
[ "$(cat "$tmp/journal")" = "$(cd "$tmp/maison/station" 2>/dev/null && pwd)" ] ||
    echec "kiosque sans réglages : lancé dans $(cat "$tmp/journal")"

# A station that fails at every start ends the session instead of looping.
printf '1\n1\n1\n1\n1\n1\n1\n1\n' >"$tmp/codes"
: >"$tmp/journal"
ORIBEL_DEFAULTS="$tmp/default" kiosk
code=$?
[ "$code" -eq 1 ] || echec "kiosque en échec permanent : code $code"
[ "$(wc -l <"$tmp/journal")" -eq 5 ] || echec "kiosque en échec permanent : $(wc -l <"$tmp/journal") lancements au lieu de 5"

# --- The session on a real X server: the installed station, full screen, restarted after a kill --------
# attendre SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds or time is up.
attendre() {
    limite=$(($1 * 10))
    shift
    while [ "$limite" -gt 0 ]; do
        "$@" && return 0
        sleep 0.1
        limite=$((limite - 1))
    done
    return 1
}
# The pid of the station the session runs, when there is one.
station_de() {
    pgrep -P "$1" -x oribel
}
fenetre_plein_ecran() {
    xwininfo -display "$affichage" -root -children 2>/dev/null | grep -q '"ORIBEL": .* 1024x768+0+0'
}
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xwininfo >/dev/null 2>&1 || ! command -v pgrep >/dev/null 2>&1; then
    echo "Xvfb, xwininfo ou pgrep absent : session de borne sur un serveur X sautée."
else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/affichage" 2>"$tmp/xvfb.txt" &
    xvfb=$!
    if ! attendre 10 test -s "$tmp/affichage"; then
        echo "Xvfb n'a pas démarré : session de borne sur un serveur X sautée. $(cat "$tmp/xvfb.txt")"
        kill "$xvfb" 2>/dev/null
    else
        affichage=":$(cat "$tmp/affichage")"
        mkdir "$tmp/compte"
        # What a display manager gives a session: an account, a display, a short PATH.
        env -i HOME="$tmp/compte" DISPLAY="$affichage" PATH=/usr/bin:/bin LANG=fr_FR.UTF-8 \
            XDG_RUNTIME_DIR="$tmp/compte" ORIBEL_DEFAULTS="$tmp/aucun" ORIBEL_PAUSE=1 \
            ORIBEL_DATA="$root/usr/share/oribel" "$root/usr/bin/oribel-kiosk" >"$tmp/session.txt" 2>&1 &
        session=$!
        if ! attendre 30 fenetre_plein_ecran; then
            echec "session X : pas de fenêtre ORIBEL en plein écran ; $(xwininfo -display "$affichage" -root -children 2>&1) $(cat "$tmp/session.txt")"
        else
            premiere=$(station_de "$session")
            kill -KILL "$premiere" 2>/dev/null
            if ! attendre 30 sh -c "p=\$(pgrep -P $session -x oribel) && [ \"\$p\" != $premiere ]"; then
                echec "session X : la station tuée n'a pas été relancée ; $(cat "$tmp/session.txt")"
            elif ! attendre 30 fenetre_plein_ecran; then
                echec "session X : la station relancée n'a pas de fenêtre en plein écran"
            fi
            [ -f "$tmp/compte/station/ORIBEL.ETL" ] || echec "session X : dossier de station non préparé"
        fi
        derniere=$(station_de "$session")
        kill -TERM "$session" 2>/dev/null
        wait "$session"
        code=$?
        [ "$code" -eq 143 ] || echec "session X arrêtée par TERM : code $code"
        if [ -n "$derniere" ] && attendre 10 sh -c "! kill -0 $derniere 2>/dev/null"; then
            :
        elif [ -n "$derniere" ]; then
            echec "session X arrêtée : la station $derniere tourne encore"
            kill -KILL "$derniere" 2>/dev/null
        fi

        # The menu entry, launched from the home directory as a desktop does. Without a station
        # directory, a window tells how to prepare one, and nothing is written in the home directory.
        compte_menu="$tmp/compte-menu"
        mkdir "$compte_menu"
        exec_menu=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/oribel.desktop")
        menu_x() {
            (cd "$compte_menu" && exec env -i HOME="$compte_menu" DISPLAY="$affichage" PATH="$root/usr/bin:/usr/bin:/bin" \
                LANG=fr_FR.UTF-8 XDG_RUNTIME_DIR="$compte_menu" ORIBEL_DEFAULTS="$tmp/aucun" $exec_menu) \
                >"$tmp/menu-x.txt" 2>&1 &
            lanceur=$!
        }
        fenetre_message() {
            xwininfo -display "$affichage" -root -children 2>/dev/null | grep '"ORIBEL": ' | grep -qv '1024x768+0+0'
        }
        menu_x
        if ! attendre 30 fenetre_message; then
            echec "menu sans dossier de station : pas de fenêtre de message ; $(cat "$tmp/menu-x.txt")"
        fi
        boite=$(pgrep -P "$lanceur" -x oribel-message)
        [ -n "$boite" ] && kill "$boite"
        # Closing the box ends the launcher; anything else it started (a station) is stopped.
        if ! attendre 10 sh -c "! kill -0 $lanceur 2>/dev/null"; then
            kill -TERM "$lanceur" 2>/dev/null
        fi
        wait "$lanceur" 2>/dev/null
        code=$?
        [ "$code" -eq 1 ] || echec "menu sans dossier de station : code $code"
        [ -z "$(find "$compte_menu" -iname oribel.ini)" ] && [ ! -e "$compte_menu/station" ] ||
            echec "menu sans dossier de station : $(find "$compte_menu") écrit"

        # Prepared, the menu entry starts the station full screen in its directory, which is no first start.
        HOME="$compte_menu" ORIBEL_DATA="$root/usr/share/oribel" ORIBEL_DEFAULTS="$tmp/aucun" \
            "$root/usr/bin/oribel-init-station" >"$tmp/init.txt" 2>&1
        cp "$compte_menu/station/Oribel.Ini" "$tmp/ini-avant"
        menu_x
        if ! attendre 30 fenetre_plein_ecran; then
            echec "menu : pas de fenêtre ORIBEL en plein écran ; $(cat "$tmp/menu-x.txt")"
        fi
        [ "$(readlink "/proc/$lanceur/cwd")" = "$(cd "$compte_menu/station" && pwd -P)" ] ||
            echec "menu : station lancée dans $(readlink "/proc/$lanceur/cwd")"
        kill -TERM "$lanceur" 2>/dev/null
        wait "$lanceur" 2>/dev/null
        meme "$tmp/ini-avant" "$compte_menu/station/Oribel.Ini"
        [ -z "$(find "$compte_menu" -maxdepth 1 -iname oribel.ini)" ] || echec "menu : Oribel.Ini écrit dans le dossier personnel"

        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
fi

if [ "$echecs" -gt 0 ]; then
    echo "$echecs échec(s)"
    exit 1
fi
echo "Paquet $(basename "$deb") : installation, oribel-admin, oribel-init-station, le menu et oribel-kiosk vérifiés."
