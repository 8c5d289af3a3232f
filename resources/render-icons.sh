#!/usr/bin/env bash
# Render every icons-src/*.svg to ico/NAME.png at the pixel size given by the
# SVG's own width/height attributes, and to ico/NAME@2x.png and ico/NAME@3x.png
# at twice and three times that size, then regenerate main.qrc. QIcon picks the
# @2x/@3x file beside NAME.png on screens scaled by 2 or 3 (or by a fraction
# above 1), so the icons stay sharp instead of being scaled up.
# Requires rsvg-convert (Debian/Ubuntu package: librsvg2-bin). The rendered
# PNGs are committed, so building the program does not need it.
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
    for scale in 1 2 3; do
        suffix=""
        [ "$scale" -gt 1 ] && suffix="@${scale}x"
        sw=$((w * scale))
        sh=$((h * scale))
        rsvg-convert -w "$sw" -h "$sh" -f png -o "$out/$name$suffix.png" "$f"
        echo "ico/$name$suffix.png (${sw}x${sh})"
    done
done

# Resource file listing every rendered icon, loaded as ":/ico/NAME.png"; the
# @2x/@3x files sit beside it under their own names.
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
