#!/usr/bin/env bash
# Starts the console on the demonstration server, in one command:
#
#   scripts/demarrer-demo.sh                       # builds the release preset if needed
#   scripts/demarrer-demo.sh --dossier ~/demo      # a data folder kept from one run to the next
#   scripts/demarrer-demo.sh --construction build/asan
#   scripts/demarrer-demo.sh --deux-serveurs       # two servers in the console's list of servers
#
# The server (Simulateurs/ServeurDemo of the build folder) is started in the background on a
# data folder (a temporary one, removed at the end, unless --dossier names one) and on free
# loopback ports; once it has said it is ready, the console (AdminServeur/adminserveur) is
# started on it as the single remote server of its command line (-AdminDistance
# -AdresseServeur 127.0.0.1 -PortServeur PORT): the console's local servers are those of the
# machine's list of installed servers, which a server started by hand is not in, whereas the
# address and the TCP port are what this script knows. The server is stopped when the console
# exits, and the console's exit status is the script's. Ctrl+C (or SIGTERM, SIGHUP) ends the
# console and the server, and the script exits with 128 + the signal's number.
#
# The console's machine folder (VN_DOSSIER_MACHINE: its settings and the machine's registry
# hive) is a temporary folder of this run, removed at the end, unless VN_DOSSIER_MACHINE names
# one; the user's own settings stay in the user's folders (XDG_CONFIG_HOME, XDG_DATA_HOME).
#
# With --deux-serveurs two servers are started (data folders DOSSIER/serveur-1 and
# DOSSIER/serveur-2 with --dossier) and the console starts on its list of remote servers, which
# holds them both: the server bar, switching from one server to the other and the remote
# administration page. That list is kept in the machine folder of this run, never in the
# machine's own.
#
# The stand-in of the assistance web service (Simulateurs/ServiceAssistanceDemo, when the build
# folder holds it) is started beside the server, on the data folder's "assistance" folder: the
# console's support requests go to it for the run (VN_URL_ASSISTANCE), with its key and its
# certificate given to this run's machine folder. With a machine folder named by
# VN_DOSSIER_MACHINE it is not started: that folder is left as it is.
#
# The stand-in of the machine's update service (Simulateurs/ServiceMiseAJourDemo, when the build
# folder holds it) is started the same way, before the servers, on the data folder's "service-maj"
# folder and a socket of this run (VN_TUBE_SERVICE_MAJ), its account named in this run's machine
# folder: the console's update client connects to it, and the servers' update pages say they are
# connected to it. It is stopped with the server.
#
# On a fresh data folder the console asks for the first super-administrator of the server; a
# later run on the same --dossier asks for that account's password.
#
# The console needs a graphical session (X11 or Wayland: DISPLAY or WAYLAND_DISPLAY); without
# one it says so and exits 1.
#
# Environment: VN_CONSTRUCTION stands for --construction. The channels' key is the machine
# folder's key file when it has one, else the user's ($XDG_DATA_HOME/varneth), made at the first
# run: the console and the servers of a run read the same one.
set -euo pipefail

racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
construction=${VN_CONSTRUCTION:-}
dossier=""
deux_serveurs=0

aide() {
  sed -n '2,49p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

erreur() {
  echo "demarrer-demo : $1" >&2
  exit "${2:-1}"
}

while [ $# -gt 0 ]; do
  case "$1" in
    --construction)
      [ $# -ge 2 ] || erreur "--construction attend un dossier" 2
      construction=$2; shift 2 ;;
    --dossier)
      [ $# -ge 2 ] || erreur "--dossier attend un dossier" 2
      dossier=$2; shift 2 ;;
    --deux-serveurs)
      deux_serveurs=1; shift ;;
    -h|--help|--aide)
      aide; exit 0 ;;
    *)
      erreur "option inconnue « $1 » (voir --aide)" 2 ;;
  esac
done

if [ -z "$construction" ]; then
  construction=$racine/build/release
  if [ ! -x "$construction/Simulateurs/ServeurDemo" ] || [ ! -x "$construction/AdminServeur/adminserveur" ]; then
    echo "demarrer-demo : construction de la configuration release…" >&2
    (cd "$racine" && cmake --preset release >/dev/null && cmake --build --preset release -j4 --target ServeurDemo ServiceAssistanceDemo ServiceMiseAJourDemo adminserveur)
  fi
fi
# What the programs need from the build folder, each said by name when it is missing.
[ -e "$construction" ] || erreur "le dossier de construction « $construction » n'existe pas (voir --construction)."
[ -d "$construction" ] || erreur "« $construction » n'est pas un dossier de construction (voir --construction)."
construction=$(cd "$construction" && pwd)
serveur=$construction/Simulateurs/ServeurDemo
assistance=$construction/Simulateurs/ServiceAssistanceDemo
service_maj=$construction/Simulateurs/ServiceMiseAJourDemo
console=$construction/AdminServeur/adminserveur
for programme in "$serveur" "$console"; do
  [ -x "$programme" ] ||
    erreur "programme absent : $programme (le dossier de construction ne le contient pas : cmake --build « $construction » --target ServeurDemo adminserveur)."
done
[ -f "$console.distrib" ] || erreur "fichier absent : $console.distrib (le pays de distribution, écrit par la construction)."
[ -d "$construction/share/brevane/Ressources" ] ||
  erreur "dossier absent : $construction/share/brevane/Ressources (les ressources des programmes, copiées par la construction)."
if [ -n "$dossier" ]; then
  if [ -e "$dossier" ] && [ ! -d "$dossier" ]; then
    erreur "« $dossier » n'est pas un dossier (voir --dossier)."
  fi
  mkdir -p "$dossier" 2>/dev/null || erreur "impossible de créer le dossier de données « $dossier »."
  [ -w "$dossier" ] || erreur "le dossier de données « $dossier » n'est pas accessible en écriture."
fi

# A free loopback port of the kind asked (tcp, udp): bound, read, released.
port_libre() {
  python3 - "$1" <<'FIN'
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM if sys.argv[1] == "tcp" else socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])
s.close()
FIN
}

temporaire=$(mktemp -d "${TMPDIR:-/tmp}/demarrer-demo-XXXXXX")
pids_serveurs=()
pid_console=""

# Ends a process: SIGTERM, then SIGKILL if it is still there after 10 s, so that the terminal is
# never left waiting on a program that does not end.
arreter() {
  local pid=$1
  kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
terminer() {
  [ -z "$pid_console" ] || arreter "$pid_console"
  for pid in "${pids_serveurs[@]}"; do
    arreter "$pid"
  done
  rm -rf "$temporaire"
}
# The console runs in the background of this script, which waits for it: a signal then reaches
# the trap at once (bash runs no trap while a command of the foreground runs), and the console,
# which a background command of a script starts with SIGINT ignored, is ended by SIGTERM.
sur_signal() {
  trap '' INT TERM HUP
  [ -z "$pid_console" ] || arreter "$pid_console"
  exit $((128 + $1))
}
trap terminer EXIT
trap 'sur_signal 2' INT
trap 'sur_signal 15' TERM
trap 'sur_signal 1' HUP

# The console's machine folder (its settings, the machine's registry hive, its list of servers):
# one of this run's own unless VN_DOSSIER_MACHINE names one, so that the demonstration needs no
# right on the machine's folder (/var/lib/varneth, which a user who is not root cannot write:
# the console would refuse to start) and leaves it alone. The list of the two servers is always
# in this run's own. The servers get the same folder: their channels' key is then read from the
# same place as the console's.
machine_propre=0
if [ -z "${VN_DOSSIER_MACHINE:-}" ] || [ "$deux_serveurs" = 1 ]; then
  export VN_DOSSIER_MACHINE=$temporaire/machine
  mkdir -m 700 "$VN_DOSSIER_MACHINE"
  machine_propre=1
fi

# Starts the stand-in of the assistance web service on the data folder $1, gives this run's
# machine folder its key and certificate, and points the console at it.
demarrer_assistance() {
  local donnees=$1 annonce=$temporaire/annonce-assistance
  if [ ! -x "$assistance" ]; then
    echo "demarrer-demo : $assistance absent : les demandes d'assistance de cette session n'aboutiront pas." >&2
    return 0
  fi
  if [ "$machine_propre" != 1 ]; then
    echo "demarrer-demo : VN_DOSSIER_MACHINE est donné : le service d'assistance de démonstration n'est pas démarré." >&2
    return 0
  fi
  mkdir -p "$donnees"
  "$assistance" --dossier "$donnees" --port 0 --inscrire-machine >"$annonce" 2>&1 &
  pids_serveurs+=($!)
  local pid=$! port_assistance
  for _ in $(seq 200); do
    if grep -q "HTTPS sur le port" "$annonce" 2>/dev/null; then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  port_assistance=$(sed -n 's/.*HTTPS sur le port \([0-9][0-9]*\).*/\1/p' "$annonce" | head -n 1)
  if [ -z "$port_assistance" ]; then
    echo "demarrer-demo : le service d'assistance de démonstration n'a pas démarré :" >&2
    cat "$annonce" >&2
    exit 1
  fi
  head -n 1 "$annonce" >&2
  export VN_URL_ASSISTANCE="https://127.0.0.1:$port_assistance/assistance/v1/"
}

# Starts the stand-in of the machine's update service on the data folder $1, on a socket of this
# run (VN_TUBE_SERVICE_MAJ, which the console inherits), its account named in this run's machine
# folder so that the console's update client accepts it; stopped with the servers.
demarrer_service_maj() {
  local donnees=$1 annonce=$temporaire/annonce-maj
  if [ ! -x "$service_maj" ]; then
    echo "demarrer-demo : $service_maj absent : le client de mise à jour de la console ne se connectera pas." >&2
    return 0
  fi
  if [ "$machine_propre" != 1 ]; then
    echo "demarrer-demo : VN_DOSSIER_MACHINE est donné : le service de mise à jour de démonstration n'est pas démarré." >&2
    return 0
  fi
  mkdir -p "$donnees" "$temporaire/maj"
  export VN_TUBE_SERVICE_MAJ=$temporaire/maj/v1.0
  "$service_maj" --dossier "$donnees" --inscrire-machine >"$annonce" 2>&1 &
  pids_serveurs+=($!)
  local pid=$!
  for _ in $(seq 200); do
    if grep -q ", tube " "$annonce" 2>/dev/null; then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if ! grep -q ", tube " "$annonce" 2>/dev/null; then
    echo "demarrer-demo : le service de mise à jour de démonstration n'a pas démarré :" >&2
    cat "$annonce" >&2
    exit 1
  fi
  head -n 1 "$annonce" >&2
}

# Starts a server on the data folder $1 (name $2), waits for its ready line and prints its TCP
# port.
demarrer_serveur() {
  local donnees=$1 nom=$2 numero=$3 annonce=$temporaire/annonce-$3
  mkdir -p "$donnees"
  # A local socket of its own, so that a server of the machine that uses the default one is left
  # alone.
  local noms=()
  [ -z "$nom" ] || noms=(--nom "$nom")
  "$serveur" --dossier "$donnees" --port-tcp "$(port_libre tcp)" --port-udp "$(port_libre udp)" \
    --tube "Demonstration/ServeurDemo-$$-$numero" "${noms[@]}" >"$annonce" 2>&1 &
  pids_serveurs+=($!)
  local pid=$!
  # The server says it is ready in one line, once its sockets are bound.
  for _ in $(seq 200); do
    if grep -q "Serveur de démonstration" "$annonce" 2>/dev/null; then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if ! grep -q "Serveur de démonstration" "$annonce" 2>/dev/null; then
    echo "demarrer-demo : le serveur de démonstration n'a pas démarré :" >&2
    cat "$annonce" >&2
    exit 1
  fi
  head -n 1 "$annonce" >&2
  # The port the server listens on: the data folder's document keeps the first one given.
  port=$(sed -n 's/.*TCP sur le port \([0-9][0-9]*\).*/\1/p' "$annonce" | head -n 1)
  [ -n "$port" ] || erreur "le serveur de démonstration n'écoute pas en TCP."
}

# The console's list of remote servers, active, with the two servers: the settings document named
# after the program, in the machine folder of this version and country of the console.
ecrire_liste_serveurs() {
  local version pays_distrib pays
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$construction/CMakeCache.txt" 2>/dev/null | head -n 1)
  [ -n "$version" ] || version=$(sed -n 's/^project(.* VERSION \([0-9.]*\)).*/\1/p' "$racine/CMakeLists.txt" | head -n 1)
  local majeure=${version%%.*} reste=${version#*.}
  local mineure=${reste%%.*}
  pays_distrib=$(sed -n 's/^PAYSDISTRIBUTION=//p' "$console.distrib" | tr -d '\r')
  case "$pays_distrib" in
    FRANCE) pays=FR ;; ITALIE) pays=IT ;; BELGIQUE) pays=BE ;; SUISSE) pays=CH ;; PAYSBAS) pays=NL ;;
    ALLEMAGNE) pays=DE ;; ROYAUMEUNI) pays=GB ;; MAROC) pays=MA ;; CANADA) pays=CA ;; USA) pays=US ;;
    *) erreur "pays de distribution inconnu « $pays_distrib » dans $console.distrib." ;;
  esac
  # The folder of a version keeps its major number and the high byte of its minor one.
  local application="$VN_DOSSIER_MACHINE/Varneth/BREVANE/ADMINSERVEUR/VERSION $majeure-$((mineure >> 8))/$pays"
  mkdir -p "$application"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<ROOT VERSION=\"$version\"><LISTESERVEURSADMINADISTANCE VERSION=\"1\"><ACTIVE>true</ACTIVE><SERVEURS>"
    local i=1
    for p in "$@"; do
      echo "<SERVEUR><NOMDOMAINE>127.0.0.1</NOMDOMAINE><PORTTCP>$p</PORTTCP><NOM>Démonstration $i</NOM>"
      echo "<DESCRIPTION>Serveur de démonstration $i (port $p)</DESCRIPTION></SERVEUR>"
      i=$((i + 1))
    done
    echo "</SERVEURS></LISTESERVEURSADMINADISTANCE></ROOT>"
  } >"$application/adminserveur.xcfg"
}

# Before the servers: they inherit its socket's name and see it served.
demarrer_service_maj "${dossier:-$temporaire/donnees}/service-maj"

if [ "$deux_serveurs" = 1 ]; then
  base=${dossier:-$temporaire/donnees}
  ports=()
  for i in 1 2; do
    demarrer_serveur "$base/serveur-$i" "Démonstration $i" "$i"
    ports+=("$port")
  done
  ecrire_liste_serveurs "${ports[@]}"
  arguments=()
else
  demarrer_serveur "${dossier:-$temporaire/donnees}" "" 1
  arguments=(-AdminDistance -AdresseServeur 127.0.0.1 -PortServeur "$port")
fi

demarrer_assistance "${dossier:-$temporaire/donnees}/assistance"

"$console" "${arguments[@]}" &
pid_console=$!
set +e
wait "$pid_console"
statut=$?
set -e
pid_console=""
exit "$statut"
