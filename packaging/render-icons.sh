#!/usr/bin/env bash
# Renders the menu icon packaging/icons/io.github.vekplan.Vekplan.svg to the
# PNG sizes of the hicolor icon theme (icons/NxN.png). The PNGs are committed,
# so building and installing the program does not need the renderer.
# Requires rsvg-convert (Debian package: librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
svg="$here/icons/io.github.vekplan.Vekplan.svg"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -f png -o "$here/icons/${size}x${size}.png" "$svg"
    echo "icons/${size}x${size}.png"
done
