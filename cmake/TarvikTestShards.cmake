# tarvik_add_test_shards(<gtest executable> <count> [ALONE <filter>...]): registers the executable with CTest
# as <count> tests, each running every <count>-th test of the binary (GoogleTest's own sharding), so that the
# suite runs in a few processes instead of one per test: starting a sanitizer build costs far more than most
# tests. Each ALONE filter (GoogleTest's --gtest_filter) is a test of its own instead, which CTest starts
# first: the few tests that take minutes then run beside the shards rather than at the end of one. Tests
# added to the binary are picked up by the next run without configuring again. Each test still starts from
# the reset process state (tests/TestMain.cpp); a failing shard's output names its failed tests, or the test
# that was running when it crashed or timed out. One test on its own, by hand:
#   <build>/bin/tarvik_tests --gtest_filter='Suite.Name'
function(tarvik_add_test_shards target count)
  cmake_parse_arguments(PARSE_ARGV 2 SHARDS "" "" "ALONE")
  set(index 0)
  foreach(filter IN LISTS SHARDS_ALONE)
    math(EXPR index "${index} + 1")
    set(name ${target}.alone_${index})
    add_test(NAME ${name} COMMAND ${target} --gtest_color=no --gtest_filter=${filter})
    # A filter that names no test (one renamed) would pass having run nothing.
    set_tests_properties(${name} PROPERTIES COST 1000 TIMEOUT ${TARVIK_TEST_SHARD_TIMEOUT}
      FAIL_REGULAR_EXPRESSION "Running 0 tests")
  endforeach()
  list(JOIN SHARDS_ALONE ":" alone)
  set(rest "*-${alone}")
  foreach(index RANGE 1 ${count})
    math(EXPR zero_based "${index} - 1")
    set(name ${target}.shard_${index}_of_${count})
    add_test(NAME ${name} COMMAND ${target} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${zero_based};GTEST_FILTER=${rest}"
      TIMEOUT ${TARVIK_TEST_SHARD_TIMEOUT})
  endforeach()
endfunction()
