# The same pictures from a driver that cannot put depth in 0..1.
add_test(NAME Drawn.WithoutClipControl COMMAND test_engine --gtest_filter=Drawn.*
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Drawn.WithoutClipControl PROPERTIES ENVIRONMENT MESA_EXTENSION_OVERRIDE=-GL_EXT_clip_control)
# The sound tests read lengths through the decoder too, to hold the engine's own reading to it.
target_link_libraries(test_engine PRIVATE PkgConfig::Stb)
