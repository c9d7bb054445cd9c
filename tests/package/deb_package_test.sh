#!/bin/sh
# deb_package_test.sh BUILD_DIR DATA_DIR VERSION
# Packs the build with CPack into a temporary directory, unpacks the .deb with dpkg -x into a
# temporary root and runs what it installed there: oribel-admin, oribel-init-station, oribel-kiosk.
set -u

build=$1
data=$2
version=$3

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

root="$tmp/root"
dpkg-deb -x "$deb" "$root" || { echo "ÉCHEC : dpkg-deb -x"; exit 1; }
for programme in oribel oribel-admin oribel-admin-print oribel-init-station oribel-kiosk; do
    if [ ! -f "$root/usr/bin/$programme" ] || [ ! -x "$root/usr/bin/$programme" ]; then
        echec "/usr/bin/$programme absent ou non exécutable"
    fi
done
for fichier in "$data"/*; do
    meme "$fichier" "$root/usr/share/oribel/$(basename "$fichier")"
done
for page in oribel oribel-admin oribel-init-station oribel-kiosk; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q '^\.TH ' ||
        echec "page de manuel $page.1.gz absente ou illisible"
done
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
# The desktop entries start programs the package installs.
for entree in applications/oribel.desktop xsessions/oribel.desktop; do
    fichier="$root/usr/share/$entree"
    if [ ! -f "$fichier" ]; then
        echec "/usr/share/$entree absent"
        continue
    fi
    grep -q '^\[Desktop Entry\]$' "$fichier" || echec "$entree : pas de groupe [Desktop Entry]"
    grep -q '^Name=.' "$fichier" || echec "$entree : pas de Name"
    grep -q '^Comment=.' "$fichier" || echec "$entree : pas de Comment"
    commande=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$fichier")
    [ -x "$root/usr/bin/$commande" ] || echec "$entree : Exec=$commande n'est pas un programme du paquet"
done
grep -q '^Exec=oribel-kiosk$' "$root/usr/share/xsessions/oribel.desktop" ||
    echec "la session X ne lance pas oribel-kiosk"

# --- oribel-admin, as installed ----------------------------------------------------------------
"$root/usr/bin/oribel-admin" --help >"$tmp/aide.txt" 2>&1
code=$?
[ "$code" -eq 0 ] || echec "oribel-admin --help : code $code"
grep -q '^Usage : oribel-admin' "$tmp/aide.txt" || echec "oribel-admin --help sans usage : $(cat "$tmp/aide.txt")"

# --- oribel-init-station, on the installed data --------------------------------------------------
init() {
    ORIBEL_DATA="$root/usr/share/oribel" "$root/usr/bin/oribel-init-station" "$@" >"$tmp/init.txt" 2>&1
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
[ "$(find "$st" -mindepth 1 | wc -l)" -eq "$(find "$data" -mindepth 1 | wc -l)" ] || echec "fichiers en trop dans la station : $(ls -A "$st")"

# The print command reaches oribel-admin-print beside the installed oribel-admin, which answers
# that there is no such save.
impression="$tmp/impression"
init "$impression"
: >"$impression/Oribel.Ini"
"$root/usr/bin/oribel-admin" --station "$impression" print Inexistant >"$tmp/print.txt" 2>&1
code=$?
if [ "$code" -ne 1 ] || ! grep -q "Inexistant : aucune sauvegarde" "$tmp/print.txt"; then
    echec "oribel-admin print sans oribel-admin-print (code $code) : $(cat "$tmp/print.txt")"
fi

# Run again: what is present stays, what is missing comes back.
printf 'NomSite=CIO modifié\n' >"$st/Site.ini"
rm "$st/Metiers.txt"
init "$st"
code=$?
[ "$code" -eq 0 ] || echec "seconde préparation : code $code ; $(cat "$tmp/init.txt")"
[ "$(cat "$st/Site.ini")" = "NomSite=CIO modifié" ] || echec "Site.ini modifié a été remplacé"
meme "$data/Metiers.txt" "$st/Metiers.txt"
meme "$data/OribelFrance.etl" "$st/ORIBEL.ETL"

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

# Failures and usage.
init
[ $? -eq 2 ] || echec "sans dossier : le code de retour n'est pas 2"
grep -q "^Usage : oribel-init-station" "$tmp/init.txt" || echec "sans dossier : pas d'usage"
init "$st/Site.ini"
[ $? -eq 1 ] || echec "un fichier pour dossier : le code de retour n'est pas 1"
[ "$(cat "$st/Site.ini")" = "NomSite=CIO modifié" ] || echec "Site.ini touché quand il est donné pour dossier"
ORIBEL_DATA="$tmp/rien" "$root/usr/bin/oribel-init-station" "$tmp/st2" >"$tmp/init.txt" 2>&1
[ $? -eq 1 ] || echec "sans données : le code de retour n'est pas 1"
grep -q "données introuvables" "$tmp/init.txt" || echec "sans données : message $(cat "$tmp/init.txt")"

# --- oribel-kiosk: restarts after a crash, ends after a normal exit ------------------------------
# A copy of the installed scripts beside a stand-in station that records where it ran and exits
# with the codes of $tmp/codes, one per run.
kiosque="$tmp/kiosque"
mkdir "$kiosque"
cp "$root/usr/bin/oribel-kiosk" "$root/usr/bin/oribel-init-station" "$kiosque/"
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
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
fi

if [ "$echecs" -gt 0 ]; then
    echo "$echecs échec(s)"
    exit 1
fi
echo "Paquet $(basename "$deb") : installation, oribel-admin, oribel-init-station et oribel-kiosk vérifiés."
