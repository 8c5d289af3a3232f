#!/usr/bin/env bash
# Render every icons-src/*.svg to ico/NAME.png at the pixel size given by the
# SVG's own width/height attributes, then regenerate main.qrc.
# Requires rsvg-convert (Debian/Ubuntu package: librsvg2-bin).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/icons-src"
out="$here/ico"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "rsvg-convert not found; install librsvg2-bin" >&2
    exit 1
fi

mkdir -p "$out"
shopt -s nullglob
svgs=("$src"/*.svg)
if [ ${#svgs[@]} -eq 0 ]; then
    echo "no SVG sources in $src" >&2
    exit 1
fi

for f in "${svgs[@]}"; do
    name="$(basename "$f" .svg)"
    head="$(tr '\n' ' ' < "$f" | grep -o '<svg[^>]*>' | head -n 1)"
    w="$(sed -n 's/.* width="\([0-9]*\)".*/\1/p' <<< "$head")"
    h="$(sed -n 's/.* height="\([0-9]*\)".*/\1/p' <<< "$head")"
    if [ -z "$w" ] || [ -z "$h" ]; then
        echo "$f: missing numeric width/height on <svg>" >&2
        exit 1
    fi
    rsvg-convert -w "$w" -h "$h" -f png -o "$out/$name.png" "$f"
    echo "ico/$name.png (${w}x${h})"
done

# Resource file listing every rendered icon, loaded as ":/ico/NAME.png".
{
    echo '<RCC>'
    echo '  <qresource prefix="/">'
    for p in $(cd "$here" && LC_ALL=C ls ico/*.png); do
        echo "    <file>$p</file>"
    done
    echo '  </qresource>'
    echo '</RCC>'
} > "$here/main.qrc"
echo "wrote main.qrc"
