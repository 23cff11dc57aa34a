# The two devices of a remote flight are two copies of the test pilot.
add_dependencies(test_remote sortie)
target_compile_definitions(test_remote PRIVATE SORTIE_PROGRAM="$<TARGET_FILE:sortie>")
