#!/usr/bin/env bash
# After the test build (build/asan): the programs find their data away from the checkout.
#  1. The sanitizer build configured outside the checkout, with only the programs that read the
#     data built (the drawing tests and the lookup's own), which run there.
#  2. build/asan installed into a temporary prefix: the data are where the installed programs
#     look for them, the desktop entry and the polkit action name the installed console, the
#     installed demonstration server starts on them and takes a connection, and the installed
#     console started as its desktop entry says shows that server's connected users (under a
#     display of its own); a drawing program put beside it reads the installed icon font and refuses to
#     start once that font is taken away, while the server, which draws nothing, still starts.
# The build folder's name depends on the checkout only, so that ccache serves the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
RACINE=$PWD
JOBS=${VN_JOBS:-$(nproc)}
HORS_SOURCE="${TMPDIR:-/tmp}/brevane-hors-source-$(printf %s "$RACINE" | cksum | cut -d' ' -f1)"
PREFIXE=$(mktemp -d "${TMPDIR:-/tmp}/brevane-installation-XXXXXX")
PID_SERVEUR=
nettoyer() {
  if [ -n "$PID_SERVEUR" ]; then kill "$PID_SERVEUR" 2>/dev/null || true; wait "$PID_SERVEUR" 2>/dev/null || true; fi
  rm -rf "$HORS_SOURCE" "$PREFIXE"
}
trap nettoyer EXIT
echoue() { echo "verifier-hors-source: $*" >&2; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset VN_POLICE_GLYVO

# 1. Outside the checkout. VN_SOURCES names the checkout's test pictures, as CTest does; the
#    programs' data are never looked for there.
rm -rf "$HORS_SOURCE"
cmake -S "$RACINE" --preset asan -B "$HORS_SOURCE" >/dev/null
cmake --build "$HORS_SOURCE" --parallel "$JOBS" --target tests_communproduits_affichage_dessin tests_plateforme_systeme
for p in tests_communproduits_affichage_dessin tests_plateforme_systeme; do
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    VN_SOURCES=$RACINE xvfb-run -a -s "-screen 0 1920x1080x24" "$HORS_SOURCE/tests/$p" --gtest_brief=1
  else
    VN_SOURCES=$RACINE "$HORS_SOURCE/tests/$p" --gtest_brief=1
  fi
done

# 2. The install of the test build.
cmake --install build/asan --prefix "$PREFIXE" >/dev/null
DONNEES=$PREFIXE/share/brevane/Ressources
for f in bin/adminserveur bin/adminserveur.lng bin/adminserveur.distrib bin/ServeurDemo bin/ServiceAssistanceDemo \
         bin/ServiceMiseAJourDemo share/brevane/Ressources/Polices/Glyvo-Font.ttf \
         share/brevane/Ressources/GlyvoFont/CorrespondanceGlyphes.tsv share/brevane/Ressources/Images/Index.txt \
         share/brevane/Ressources/Langues/adminserveur.vnlng share/icons/hicolor/scalable/apps/brevane-adminserveur.svg; do
  [ -f "$PREFIXE/$f" ] || echoue "the install lacks $f"
done
# The desktop entry and the polkit action name the installed program.
ENTREE=$(ls "$PREFIXE"/share/applications/varneth-adminserveur-*.desktop 2>/dev/null) || echoue "the install lacks the desktop entry"
grep -qx "TryExec=$PREFIXE/bin/adminserveur" "$ENTREE" || echoue "the desktop entry does not name the installed program: $(cat "$ENTREE")"
grep -qx "Icon=brevane-adminserveur" "$ENTREE" || echoue "the desktop entry names no icon"
grep -q ">$PREFIXE/bin/adminserveur<" "$PREFIXE"/share/polkit-1/actions/com.varneth.configuration-machine.x*.policy ||
  echoue "the polkit action does not name the installed program"
# Every picture the index names.
while IFS=$'\t' read -r nom genre fichier; do
  case "$nom" in '#'* | '') continue ;; esac
  [ -f "$DONNEES/Images/$fichier" ] || echoue "the install lacks the picture $fichier ($nom)"
done <"$DONNEES/Images/Index.txt"

port_libre() { python3 -c 'import socket,sys; s=socket.socket(socket.AF_INET, getattr(socket,sys.argv[1])); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' "$1"; }
PORT_TCP=$(port_libre SOCK_STREAM)
PORT_UDP=$(port_libre SOCK_DGRAM)
mkdir -p "$PREFIXE/donnees"
SORTIE=$PREFIXE/serveurdemo.txt
# Starts the installed server with the same arguments as the end-to-end tests
# (tests/LancementServeurDemo.h) and a key of their kind, connects to it and stops it; $1 says
# when (for the messages).
serveur_installe_sert() {
  SERVEURDEMO_CLE_COMMUNICATION=$(printf '5A%.0s' {1..32}) \
    "$PREFIXE/bin/ServeurDemo" --dossier "$PREFIXE/donnees" --port-tcp "$PORT_TCP" --port-udp "$PORT_UDP" \
    --tube "Essais/ServeurDemo-installe-$$" --signalement "\\\\.\\pipe\\Essais\\Declaration-installe-$$" >"$SORTIE" 2>&1 &
  PID_SERVEUR=$!
  for _ in $(seq 200); do
    grep -q "Serveur de démonstration" "$SORTIE" && break
    kill -0 "$PID_SERVEUR" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "TCP sur le port $PORT_TCP" "$SORTIE" || { cat "$SORTIE" >&2; echoue "the installed ServeurDemo did not start$1"; }
  (exec 3<>"/dev/tcp/127.0.0.1/$PORT_TCP") || echoue "the installed ServeurDemo takes no connection$1"
  kill "$PID_SERVEUR"
  wait "$PID_SERVEUR" || echoue "the installed ServeurDemo did not stop cleanly$1: $(cat "$SORTIE")"
  PID_SERVEUR=
}
serveur_installe_sert ""
# The installed console, started by the command of its desktop entry on the installed server,
# shows the server's connected users (on a display of its own: Xvfb and a window manager).
rc=0
python3 tests/Scripts/console_installee.py "$PREFIXE" build/asan/Testing/console-installee || rc=$?
case $rc in
  0) ;;
  77) echo "verifier-hors-source: no Xvfb, window manager or X tools: the installed console is not started" ;;
  *) echoue "the installed console does not show the installed server's connected users" ;;
esac
# The server starts no drawing module: the program that reads the icon font is the drawing tests',
# put in the install's bin/. Without the font it refuses to start: it read the installed data, not
# the build tree's.
cp build/asan/tests/tests_communproduits_affichage_dessin "$PREFIXE/bin/"
DESSIN=("$PREFIXE/bin/tests_communproduits_affichage_dessin" --gtest_filter='GlyvoFontCodes.*' --gtest_brief=1)
"${DESSIN[@]}" >"$SORTIE" 2>&1 </dev/null || { cat "$SORTIE" >&2; echoue "a drawing program of the install does not start on its data"; }
rm "$DONNEES/Polices/Glyvo-Font.ttf"
# Its status read in a subshell, whose own report of the program's abort is not wanted.
rc=$({ timeout 60 "${DESSIN[@]}" >"$SORTIE" 2>&1 </dev/null; echo $?; } 2>/dev/null)
if [ "$rc" = 0 ] || ! grep -q "Glyvo-Font" "$SORTIE"; then
  cat "$SORTIE" >&2
  echoue "a drawing program of the install without the font: status $rc, not the missing font's error"
fi
# Without the font the server still starts and takes a connection: it draws nothing.
serveur_installe_sert " without the icon font"
echo "verifier-hors-source: the build outside the checkout and the install find their data"
