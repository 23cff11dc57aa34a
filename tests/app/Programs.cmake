# The game itself, in a real window under a virtual display, driven by real key presses. It keeps a player's pace,
# which a build with the sanitizers is too slow for.
if(NOT TORVANE_SANITIZE)
    add_test(NAME Window.AFlightFromTheMenuAndBack
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/window-flight.sh $<TARGET_FILE:torvane>)
    set_tests_properties(Window.AFlightFromTheMenuAndBack PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()

# The layers: app, content, the game's folders, engine, each including only those below it, and the flight and the
# world beneath it never the screens.
add_test(NAME Layers.IncludesPointDown COMMAND ${PROJECT_SOURCE_DIR}/tools/layers)
