# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by what runs Windows programs under Wine: Debian's wine64 package keeps
# its programs out of PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# windows_path PATH: PATH as a Windows program under Wine names it, on Z:, which is /.
windows_path() { echo "Z:${1//\//\\}"; }
