#!/usr/bin/env bash
# Starts the console on the demonstration server, in one command:
#
#   scripts/demarrer-demo.sh                       # builds the release preset if needed
#   scripts/demarrer-demo.sh --dossier ~/demo      # a data folder kept from one run to the next
#   scripts/demarrer-demo.sh --construction build/asan
#
# The server (Simulateurs/ServeurDemo of the build folder) is started in the background on a
# data folder (a temporary one, removed at the end, unless --dossier names one) and on free
# loopback ports; once it has said it is ready, the console (AdminServeur/adminserveur) is
# started on it as the single remote server of its command line (-AdminDistance
# -AdresseServeur 127.0.0.1 -PortServeur PORT): the console's local servers are those of the
# machine's list of installed servers, which a server started by hand is not in, whereas the
# address and the TCP port are what this script knows. The server is stopped when the console
# exits, and the console's exit status is the script's.
#
# On a fresh data folder the console asks for the first super-administrator of the server; a
# later run on the same --dossier asks for that account's password.
#
# Environment: VN_CONSTRUCTION stands for --construction. The channels' key is the machine's
# (or the user's) key file, as for any console and server of this machine.
set -euo pipefail

racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
construction=${VN_CONSTRUCTION:-}
dossier=""

aide() {
  sed -n '2,20p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

while [ $# -gt 0 ]; do
  case "$1" in
    --construction)
      [ $# -ge 2 ] || { echo "demarrer-demo : --construction attend un dossier" >&2; exit 2; }
      construction=$2; shift 2 ;;
    --dossier)
      [ $# -ge 2 ] || { echo "demarrer-demo : --dossier attend un dossier" >&2; exit 2; }
      dossier=$2; shift 2 ;;
    -h|--help|--aide)
      aide; exit 0 ;;
    *)
      echo "demarrer-demo : option inconnue « $1 » (voir --aide)" >&2; exit 2 ;;
  esac
done

if [ -z "$construction" ]; then
  construction=$racine/build/release
  if [ ! -x "$construction/Simulateurs/ServeurDemo" ] || [ ! -x "$construction/AdminServeur/adminserveur" ]; then
    echo "demarrer-demo : construction de la configuration release…" >&2
    (cd "$racine" && cmake --preset release >/dev/null && cmake --build --preset release -j4 --target ServeurDemo adminserveur)
  fi
fi
construction=$(cd "$construction" && pwd)
serveur=$construction/Simulateurs/ServeurDemo
console=$construction/AdminServeur/adminserveur
for programme in "$serveur" "$console"; do
  [ -x "$programme" ] || { echo "demarrer-demo : programme absent : $programme" >&2; exit 1; }
done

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
pid_serveur=""
terminer() {
  if [ -n "$pid_serveur" ] && kill -0 "$pid_serveur" 2>/dev/null; then
    kill -TERM "$pid_serveur" 2>/dev/null || true
    wait "$pid_serveur" 2>/dev/null || true
  fi
  rm -rf "$temporaire"
}
trap terminer EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -z "$dossier" ]; then
  dossier=$temporaire/donnees
fi
mkdir -p "$dossier"
annonce=$temporaire/annonce

# A local socket of its own, so that a server of the machine that uses the default one is left
# alone.
"$serveur" --dossier "$dossier" --port-tcp "$(port_libre tcp)" --port-udp "$(port_libre udp)" \
  --tube "Demonstration/ServeurDemo-$$" >"$annonce" 2>&1 &
pid_serveur=$!

# The server says it is ready in one line, once its sockets are bound.
for _ in $(seq 200); do
  if grep -q "Serveur de démonstration" "$annonce" 2>/dev/null; then break; fi
  if ! kill -0 "$pid_serveur" 2>/dev/null; then break; fi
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
if [ -z "$port" ]; then
  echo "demarrer-demo : le serveur de démonstration n'écoute pas en TCP." >&2
  exit 1
fi

set +e
"$console" -AdminDistance -AdresseServeur 127.0.0.1 -PortServeur "$port"
statut=$?
set -e
exit "$statut"
