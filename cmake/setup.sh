# Shared by ./play and ./check, which source it from the top of the tree.

# Installs whatever of packages.txt is missing, or says what to install where that cannot be done.
install_packages() {
    local wanted installed missing
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt | sort)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -d build ] || printf 'There is no apt here. Install what your system calls these Debian packages:\n%s\n\n' "$wanted" >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Run this as root, then try again: apt-get install $missing" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: $missing"
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]: configures on first use, then builds what has changed.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
