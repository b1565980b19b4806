# Turns each ```cpp block of the README into a translation unit of its own, as a host would write it: the
# block's #include lines at the top (and no other library header), then the names the block takes from the
# host's code (from the placeholders file, only those it uses), then the rest of the block as a function's
# body, with #line pointing compiler errors at the README.
#
#   awk -v out=<folder> -f readme_snippets.awk <placeholders> README.md
#
# Writes <folder>/snippet_<n>.cpp for each block and prints their paths, one a line.

# The placeholders file: a name, a space, its declaration; '#' lines are comments.
FNR == NR {
  if ($0 !~ /^#/ && NF > 1) {
    name = $1
    sub(/^[^ ]+ /, "")
    declarations[name] = $0
  }
  next
}

FNR == 1 { readme = FILENAME }

inside && /^```/ {
  inside = 0
  write_snippet()
  next
}

inside {
  lines[++count] = $0
  next
}

/^```cpp[ \t]*$/ {
  inside = 1
  count = 0
  first = FNR + 1
}

END {
  if (inside) {
    print readme ": the ```cpp block from line " first - 1 " is not closed" > "/dev/stderr"
    exit 1
  }
}

function uses(name, i) {
  for (i = 1; i <= count; ++i) {
    if (lines[i] !~ /^#/ && match(lines[i], "(^|[^A-Za-z0-9_])" name "([^A-Za-z0-9_]|$)")) return 1
  }
  return 0
}

function write_snippet(file, i, name) {
  ++snippets
  file = out "/snippet_" snippets ".cpp"
  print "// Generated from the ```cpp block at line " first - 1 " of " readme "." > file
  print "#include <cstdint>" > file
  print "#include <memory>" > file
  print "#include <string>" > file
  print "" > file
  for (i = 1; i <= count; ++i) {
    if (lines[i] ~ /^#/) print lines[i] > file
  }
  print "" > file
  print "namespace readme_snippet_" snippets " {" > file
  for (name in declarations) {
    if (uses(name)) print declarations[name] > file
  }
  print "void snippet() {" > file
  print "#line " first " \"" readme "\"" > file
  for (i = 1; i <= count; ++i) {
    if (lines[i] ~ /^#/) print "" > file
    else print lines[i] > file
  }
  print "}" > file
  print "}  // namespace readme_snippet_" snippets > file
  close(file)
  print file
}
