# tarvik_add_test_shards(<gtest executable> <count>): registers the executable with CTest as <count> tests,
# each running every <count>-th test of the binary (GoogleTest's own sharding), so that the suite runs in a
# few processes instead of one per test: starting a sanitizer build costs far more than most tests. Tests
# added to the binary are picked up by the next run without configuring again. Each test still starts from
# the reset process state (tests/TestMain.cpp); a failing shard's output names its failed tests, or the test
# that was running when it crashed or timed out. One test on its own, by hand:
#   <build>/bin/tarvik_tests --gtest_filter='Suite.Name'
function(tarvik_add_test_shards target count)
  foreach(index RANGE 1 ${count})
    math(EXPR zero_based "${index} - 1")
    set(name ${target}.shard_${index}_of_${count})
    add_test(NAME ${name} COMMAND ${target} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${zero_based}"
      TIMEOUT ${TARVIK_TEST_SHARD_TIMEOUT})
  endforeach()
endfunction()
