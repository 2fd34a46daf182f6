#!/bin/bash
# Reference deals on a Slurm cluster: one array task per shard, each resumable.
#
#   sbatch --array=0-99 tools/generation-slurm.sh 20261211 10000 shards
#
# makes shards/shard-0000.txt ... shard-0099.txt, deals 1 to 1,000,000 of seed
# 20261211 in shards of 10,000 deals. A task that is killed (time limit,
# preemption) is submitted again as it was: --append keeps its whole lines and
# goes on. Then, on any machine:
#
#   korvalo-donnes merge shards/shard-*.txt --output FichierReference.txt
#
#SBATCH --job-name=korvalo-donnes
#SBATCH --cpus-per-task=2
#SBATCH --time=04:00:00
#SBATCH --requeue
set -euo pipefail
graine=${1:?seed}
taille=${2:?deals per shard}
dossier=${3:?output folder}
tache=${SLURM_ARRAY_TASK_ID:?run this script with sbatch --array}
mkdir -p "$dossier"
premiere=$((tache * taille + 1))
exec korvalo-donnes generate --first "$premiere" --count "$taille" --seed "$graine" \
  --output "$(printf '%s/shard-%04d.txt' "$dossier" "$tache")" --append --threads "${SLURM_CPUS_PER_TASK:-0}"
