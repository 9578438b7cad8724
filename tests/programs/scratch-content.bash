# Sourced by the scripts that spoil content on purpose: they work on a copy of the content checker and its data
# in a folder of their own, which goes when they end.
programs=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -rL "$programs/pibbo-content" "$programs/data" "$work"
cd "$work"

# check_finds TEXT...: the content check fails, and names each of the texts.
check_finds() {
    if ./pibbo-content check > output 2>&1; then
        echo "The check passed."
        exit 1
    fi
    cat output
    for mistake in "$@"; do grep -qF "$mistake" output; done
}
