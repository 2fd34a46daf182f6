#!/bin/sh
# Shards spread by GNU parallel over 2 job slots, merged in a shuffled order:
# the same bytes as one run.
set -eu
KORVALO_DONNES="$1"
command -v parallel >/dev/null || { echo "GNU parallel is missing (Debian package parallel)" >&2; exit 1; }
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
export HOME="$dossier" PARALLEL_HOME="$dossier/parallel"
mkdir -p "$PARALLEL_HOME"
cd "$dossier"
parallel --will-cite -j 2 "$KORVALO_DONNES" generate --first {} --count 5 --seed 31 --output shard-{}.txt \
  --threads 1 ::: 1 6 11 16 2>/dev/null
ordre=$(ls shard-*.txt | shuf | tr '\n' ' ')
echo "merging $ordre"
"$KORVALO_DONNES" merge $ordre --output fusion.txt
"$KORVALO_DONNES" generate --count 20 --seed 31 --output un.txt --threads 1 2>/dev/null
cmp fusion.txt un.txt
