#!/usr/bin/env bash
# Makes the two Debian packages and reads them back: their names, their control fields, what each holds where
# Debian keeps a game's program and its data, the hardening of the program, and what lintian says of them.
#
# usage: debian-package.sh BUILD_FOLDER VERSION
source "$(dirname "$0")/common.sh"
build=$1
version=$2

log=$(cpack -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" 2>&1) || fail "$log"
program=$scratch/wickerlore_${version}_$(dpkg --print-architecture).deb
data=$scratch/wickerlore-data_${version}_all.deb
for package in "$program" "$data"; do
    [ -f "$package" ] || fail "No $(basename "$package"), but: $(ls "$scratch")"
done

# Each of PATTERNS is a whole line of TEXT, as an extended regular expression.
expect_lines() {
    local what=$1 text=$2
    shift 2
    for pattern in "$@"; do
        grep -qE "^$pattern\$" <<<"$text" || fail "Nothing like \"$pattern\" in $what: $text"
    done
}

# A pattern that no line of TEXT may match.
refuse_lines() {
    local what=$1 text=$2 pattern=$3
    ! grep -qE "$pattern" <<<"$text" || fail "$what holds $(grep -E "$pattern" <<<"$text" | head -3)"
}

control=$(dpkg-deb --field "$program")
# dpkg-shlibdeps found the libraries in the program, with the least versions that it needs.
expect_lines "the program's control" "$control" "Package: wickerlore" "Version: $version" \
    "Architecture: $(dpkg --print-architecture)" "Section: games" "Priority: optional" \
    'Maintainer: .+ <[^@ ]+@[^@ ]+>' "Description: idle tapping game in an old book" \
    "Depends: (.*, )?wickerlore-data \(= $version\)(, .*)?"
for library in libc6 libsdl2-2.0-0 libcurl4 libsqlite3-0; do
    expect_lines "the program's control" "$control" "Depends: (.*, )?$library \(>= [^)]+\)(, .*)?"
done
# The drawing, and what the window opens at run time, which an install without recommendations must bring too.
for library in libgles2 libegl1 libgl1-mesa-dri; do
    expect_lines "the program's control" "$control" "Depends: (.*, )?$library( \([^)]+\))?(, .*)?"
done

control=$(dpkg-deb --field "$data")
expect_lines "the data's control" "$control" "Package: wickerlore-data" "Version: $version" "Architecture: all" \
    "Section: games" 'Maintainer: .+ <[^@ ]+@[^@ ]+>' "Description: idle tapping game in an old book - data"
# The one thing that it needs is the font that stands in for the device's.
expect_lines "the data's control" "$control" "Depends: fonts-liberation2"

contents=$(dpkg-deb --contents "$program" | awk '{ print $1, $NF }')
icons=('16x16' '24x24' '32x32' '48x48' '64x64' '128x128' '256x256' '512x512')
expect_lines "the program's package" "$contents" '-rwxr-xr-x \./usr/games/wickerlore' \
    '-rw-r--r-- \./usr/share/applications/wickerlore\.desktop' \
    '-rw-r--r-- \./usr/share/icons/hicolor/scalable/apps/wickerlore\.svg' \
    '-rw-r--r-- \./usr/share/man/man6/wickerlore\.6\.gz' \
    '-rw-r--r-- \./usr/share/doc/wickerlore/copyright' '-rw-r--r-- \./usr/share/doc/wickerlore/changelog\.gz'
for size in "${icons[@]}"; do
    expect_lines "the program's package" "$contents" "-rw-r--r-- \./usr/share/icons/hicolor/$size/apps/wickerlore\.png"
done
refuse_lines "The program's package" "$contents" ' \./usr/(bin|libexec|share/games)/'

contents=$(dpkg-deb --contents "$data" | awk '{ print $1, $NF }')
expect_lines "the data package" "$contents" \
    '-rw-r--r-- \./usr/share/games/wickerlore/assets/images/unpacked/x4/icon\.png' \
    '-rw-r--r-- \./usr/share/games/wickerlore/assets/strings/en/.+\.json' \
    '-rw-r--r-- \./usr/share/doc/wickerlore-data/copyright' '-rw-r--r-- \./usr/share/doc/wickerlore-data/changelog\.gz' \
    '-rw-r--r-- \./usr/share/doc/wickerlore-data/LICENSE-lilita-one' \
    '-rw-r--r-- \./usr/share/doc/wickerlore-data/LICENSE-liberation' \
    '-rw-r--r-- \./usr/share/doc/wickerlore-data/LICENSE-sound-font'
refuse_lines "The data package" "$contents" ' \./usr/(games|bin|share/icons|share/applications|share/man)/'
fonts=/usr/share/games/wickerlore/assets/fonts
link=$(dpkg-deb --contents "$data" | sed -n "s|^l.* \.$fonts/Arial\.ttf -> ||p")
[ "$(realpath -m "$fonts/$link")" = /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf ] ||
    fail "The device's font is no link to its package's, but \"$link\"."
refuse_lines "The data package" "$contents" ' \./usr/share/games/wickerlore/assets/(hicolor|\.)'

# The desktop finds the icon by name in its theme.
dpkg-deb --extract "$program" "$scratch/root"
expect_lines "the desktop entry" "$(cat "$scratch/root/usr/share/applications/wickerlore.desktop")" 'Icon=wickerlore'

# The installed program's hardening: a position-independent program, its relocations read-only once bound, all of
# them bound at start, and the C library's checked forms of the calls that it can check.
installed=$scratch/root/usr/games/wickerlore
expect_lines "the program's header" "$(readelf --file-header "$installed")" ' +Type: +DYN .*'
expect_lines "the program's dynamic section" "$(readelf --dynamic "$installed")" \
    '.*\(FLAGS\) +.*BIND_NOW.*' '.*\(FLAGS_1\) +Flags: .*NOW.*PIE.*'
expect_lines "the program's segments" "$(readelf --program-headers --wide "$installed")" ' +GNU_RELRO .*'
symbols=$(readelf --dyn-syms --wide "$installed")
expect_lines "the program's symbols" "$symbols" '.* UND __[a-z]+_chk(@.*)?' '.* UND __stack_chk_fail(@.*)?'

# Debian's own checks: no error, no warning, and no note about hardening.
findings=$(lintian --pedantic --display-info --tag-display-limit 0 "$program" "$data" 2>&1) || fail "lintian failed: $findings"
refuse_lines "lintian's findings" "$findings" '^[EW]: |hardening'
