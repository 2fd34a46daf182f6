#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and starts the installed
# programs from another working directory with the source and build trees out
# of reach (a private mount namespace hides them when unshare is allowed):
# they must find their images, help documents and shipped deals under
# <prefix>/share/korvalo, and no installed binary may name either tree.
#
#   installation.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
racine="$(mktemp -d /tmp/korvalo-installation.XXXXXX)"
trap 'rm -rf "$racine"' EXIT
echec() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$racine/dest" cmake --install "$build" --prefix /usr --strip >"$racine/install.log" \
  || { cat "$racine/install.log" >&2; echec "cmake --install"; }
prefixe="$racine/dest/usr"
for f in bin/korvalo bin/korvalo-cli \
         share/korvalo/Images/XGA/Joker.bmp share/korvalo/Images/SXGA/email.bmp \
         share/korvalo/Help/Aide_KV_Fr.pdf share/korvalo/Help/Aide_KV_An.pdf \
         share/korvalo/Help/Analyse_KV_Fr.pdf share/korvalo/Help/Analyse_KV_An.pdf \
         share/korvalo/data/FichierReference.txt \
         share/applications/korvalo.desktop share/icons/hicolor/64x64/apps/korvalo.png \
         share/man/man1/korvalo.1.gz share/man/man1/korvalo-cli.1.gz \
         share/doc/korvalo/copyright share/doc/korvalo/changelog.gz; do
  [ -f "$prefixe/$f" ] || echec "not installed: $f"
done
# Whatever of data/ is shipped beside the deals goes too.
for f in "$source"/data/FichierReference* "$source"/data/FichierPlancher*; do
  [ -e "$f" ] || continue
  [ -f "$prefixe/share/korvalo/data/$(basename "$f")" ] || echec "not installed: data/$(basename "$f")"
done
for f in "$source"/data/comptes/*.compte; do
  [ -f "$prefixe/share/korvalo/data/comptes/$(basename "$f")" ] || echec "not installed: data/comptes/$(basename "$f")"
done
gzip -t "$prefixe/share/man/man1/korvalo.1.gz" || echec "korvalo.1.gz is not gzip"
grep -q '^Exec=korvalo$' "$prefixe/share/applications/korvalo.desktop" || echec "the menu entry does not start korvalo"

# No path of the build or source tree in an installed program.
for programme in "$prefixe"/bin/*; do
  for arbre in "$source" "$build"; do
    if grep -a -q -F "$arbre" "$programme"; then echec "$(basename "$programme") names $arbre"; fi
  done
done

# Somewhere else, with a home of its own and no update check.
ailleurs="$racine/ailleurs"
mkdir -p "$ailleurs" "$racine/home"
cacher=()
if unshare -m --propagation private true 2>/dev/null; then
  cacher=(unshare -m --propagation private)
else
  echo "note: unshare not allowed here; the trees stay visible (the path check above still holds)"
fi
lance() {
  "${cacher[@]}" env -u APPDATA HOME="$racine/home" XDG_DATA_HOME="$racine/home/share" \
    XDG_RUNTIME_DIR="$racine/home" XDG_CONFIG_HOME="$racine/home/config" KORVALO_UPDATE_URL= \
    QT_QPA_PLATFORM=offscreen bash -c '
      cache() { [ -d "$1" ] && mount -t tmpfs none "$1"; }
      if [ -n "$CACHER" ]; then cache "$SOURCE"; cache "$BUILD"; fi
      cd "$AILLEURS" && exec "$@"' _ "$@"
}
export CACHER="${cacher[*]}" SOURCE="$source" BUILD="$build" AILLEURS="$ailleurs"

sortie="$(lance "$prefixe/bin/korvalo" --check-files)" || { echo "$sortie" >&2; echec "korvalo --check-files"; }
echo "$sortie"
echo "$sortie" | grep -q -F "$prefixe/share/korvalo/" || echec "the files were not found under the prefix"

# The window itself: it starts, keeps running, and installs the shipped deals
# in the data folder.
set +e
lance timeout 4 "$prefixe/bin/korvalo"
code=$?
set -e
[ "$code" -eq 124 ] || echec "korvalo ended with $code before it was stopped"
donnees="$racine/home/share/Korvalo"
[ -f "$donnees/ParametresDesComptesDePoints.txt" ] || echec "no parameters file in $donnees"
cmp -s "$donnees/FichierReference.txt" "$prefixe/share/korvalo/data/FichierReference.txt" \
  || echec "the shipped deals were not copied to $donnees"

# The command line finds the shipped deals too.
banc="$(lance "$prefixe/bin/korvalo-cli" --data-dir "$racine/cli" bench)" || echec "korvalo-cli bench"
echo "$banc" | grep -q 9a641525405ecd49 || { echo "$banc" >&2; echec "korvalo-cli bench on the installed deals"; }
echo "installed program OK"
