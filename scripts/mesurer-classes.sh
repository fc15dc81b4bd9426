#!/usr/bin/env bash
# Prints where the weight of the product code sits, over Universal Ctags:
#   - every class with more member functions than the limit (count, lines in their bodies, files),
#   - every function whose body is longer than the limit (name, length, place).
# It reports and never fails: a figure over the limit is a prompt to divide, not a broken build.
#
#   scripts/mesurer-classes.sh [--classes N] [--fonctions N] [--tout] [folder...]
#     --classes N     member-function limit for a class (150)
#     --fonctions N   line limit for a function (120)
#     --tout          every class and every function over a tenth of the limits, longest first
#     folder...       folders or files to measure; by default the list, selection, HTML and
#                     main-window folders
# A member function is counted once per body (definitions inline in the class and out of it);
# declarations without a body (pure virtual, = default, = delete) are not counted.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 0

LIMITE_CLASSES=150
LIMITE_FONCTIONS=120
TOUT=0
DOSSIERS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --classes) LIMITE_CLASSES="${2:-150}"; shift 2 ;;
    --fonctions) LIMITE_FONCTIONS="${2:-120}"; shift 2 ;;
    --tout) TOUT=1; shift ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) DOSSIERS+=("$1"); shift ;;
  esac
done
if [ ${#DOSSIERS[@]} -eq 0 ]; then
  DOSSIERS=(CommunProduits/Affichage/Liste CommunProduits/Affichage/Selections
            CommunProduits/Affichage/HTML AdminServeur/Fenetre)
fi

CTAGS=$(command -v ctags || true)
if [ -z "$CTAGS" ] || ! "$CTAGS" --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "mesurer-classes: Universal Ctags is missing (apt-get install universal-ctags); nothing measured" >&2
  exit 0
fi
EXISTANTS=()
for D in "${DOSSIERS[@]}"; do
  if [ -e "$D" ]; then EXISTANTS+=("$D"); else echo "mesurer-classes: $D does not exist, skipped" >&2; fi
done
[ ${#EXISTANTS[@]} -gt 0 ] || exit 0

# JSON keeps the scope and the end line of each body apart from the name, whatever the signature holds.
"$CTAGS" -R --languages=C++ --langmap=C++:+.h --kinds-C++=f --fields=+neKZ --output-format=json \
  -f - "${EXISTANTS[@]}" 2>/dev/null |
  python3 -c '
import collections, json, signal, sys

signal.signal(signal.SIGPIPE, signal.SIG_DFL)

limite_classes, limite_fonctions, tout = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3] == "1"
dossiers = sys.argv[4:]
classes = collections.defaultdict(lambda: {"fonctions": 0, "lignes": 0, "fichiers": set()})
fonctions = []
for ligne in sys.stdin:
    try:
        t = json.loads(ligne)
    except ValueError:
        continue
    if t.get("_type") != "tag" or t.get("kind") != "function":
        continue
    longueur = t.get("end", t["line"]) - t["line"] + 1
    portee = t.get("scope")
    nom = portee + "::" + t["name"] if portee else t["name"]
    fonctions.append((longueur, nom, t["path"], t["line"]))
    if portee and t.get("scopeKind") in ("class", "struct", "union"):
        c = classes[portee]
        c["fonctions"] += 1
        c["lignes"] += longueur
        c["fichiers"].add(t["path"])

seuil_c = limite_classes // 10 if tout else limite_classes + 1
seuil_f = limite_fonctions // 10 if tout else limite_fonctions + 1
print("Measured: " + " ".join(dossiers))
print()
lourdes = sorted(((c["fonctions"], n, c) for n, c in classes.items() if c["fonctions"] >= seuil_c),
                 key=lambda x: (-x[0], x[1]))
print("Classes over %d member functions: %d" % (limite_classes,
      sum(1 for f, _, _ in lourdes if f > limite_classes)))
if lourdes:
    print("  %-44s %9s %7s %6s" % ("class", "functions", "lines", "files"))
    for f, n, c in lourdes:
        marque = "  <-- over" if f > limite_classes else ""
        print("  %-44s %9d %7d %6d%s" % (n, f, c["lignes"], len(c["fichiers"]), marque))
        if f > limite_classes or tout:
            for chemin in sorted(c["fichiers"]):
                print("      " + chemin)
print()
longues = sorted((x for x in fonctions if x[0] >= seuil_f), key=lambda x: (-x[0], x[1]))
print("Functions over %d lines: %d" % (limite_fonctions,
      sum(1 for x in longues if x[0] > limite_fonctions)))
for longueur, nom, chemin, debut in longues:
    marque = "  <-- over" if longueur > limite_fonctions else ""
    print("  %5d  %s  (%s:%d)%s" % (longueur, nom, chemin, debut, marque))
' "$LIMITE_CLASSES" "$LIMITE_FONCTIONS" "$TOUT" "${EXISTANTS[@]}" ||
  echo "mesurer-classes: the measure stopped before its end (is python3 there?)" >&2
exit 0
