# Declares the test `long/<name>`, which only the test preset "long" runs (scripts/test --long).
function(wickerlore_long_test name)
    add_test(NAME long/${name} CONFIGURATIONS Long COMMAND ${ARGN})
    set_tests_properties(long/${name} PROPERTIES LABELS long)
endfunction()
