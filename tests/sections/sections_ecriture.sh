#!/usr/bin/env bash
# The objects of static libraries that sit in a writable section (.bss,
# .data, .tbss, .tdata and their subsections; .data.rel.ro is read-only once
# loaded). State is passed in and returned: only the test-only hooks the
# README lists may be there. Fails with the list of the others.
#
#   sections_ecriture.sh OBJDUMP [--toutes] LIB... [--nos] LIB...
#
# --toutes (the default): every object counts; --nos: only korvalo's own
# (the Qt code also holds Qt's template statics).
set -euo pipefail
objdump="$1"
shift
crochets='^korvalo::(EchecEcritureApresLignes|Dialogues|ChoixFichierExport|ChoixTailleExport)$'
mode=toutes
fautes=0
for argument in "$@"; do
  case "$argument" in
    --toutes) mode=toutes; continue ;;
    --nos) mode=nos; continue ;;
  esac
  [ -f "$argument" ] || { echo "$argument: no such library"; exit 1; }
  while IFS= read -r ligne; do
    nom=$(printf '%s\n' "$ligne" | sed -E 's/^.*\t[0-9a-f]+ +(\.hidden +)?//')
    [ "$mode" = nos ] && [[ "$nom" != korvalo::* ]] && continue
    [[ "$nom" =~ $crochets ]] && continue
    echo "$(basename "$argument"): $ligne"
    fautes=$((fautes + 1))
  done < <("$objdump" -t -C "$argument" | grep -E ' O \.(bss|data|tbss|tdata)(\.[^ ]*)?[[:space:]]' |
           grep -v -E ' O \.data\.rel\.ro|guard variable|DW\.ref|__gxx_personality' || true)
done
if [ "$fautes" -gt 0 ]; then
  echo "$fautes writable object(s) above: make them constexpr, or members of what owns them"
  exit 1
fi
echo "no writable object but the test-only hooks"
