# The garage played through its controls by docs/garage-script.txt, headless,
# on an empty data folder:
#   cmake -DOFFROAD=<program> -DDATA=<folder> -DSCRIPT=<script> -P garage_script.cmake
# The run ends by the menu's exit button; the saved game holds the second car
# selected (picked in the garage the pause menu came back to), the first car's
# new paint and its place outside in the world, the music switched off in the
# pause menu, the highest quality and German, and the settings table the quality.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${OFFROAD} --headless --frames 2400 --data-dir ${DATA} --input ${SCRIPT}
                RESULT_VARIABLE code ERROR_VARIABLE log OUTPUT_QUIET)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "offroad exited with ${code}:\n${log}")
endif()
string(REGEX MATCH "Stopped after ([0-9]+) frames in the scene \"Menu\"" stopped "${log}")
if(NOT stopped OR CMAKE_MATCH_1 GREATER_EQUAL 2400)
    message(FATAL_ERROR "the exit button did not end the run in the menu:\n${log}")
endif()

file(READ ${DATA}/player.data saved)
string(JSON selected GET "${saved}" SelectedVehicleIndex)
string(JSON quality GET "${saved}" QualityGraphics)
string(JSON language GET "${saved}" GameLanguage)
string(JSON red GET "${saved}" Vehicles 0 currentCarColor r)
string(JSON blue GET "${saved}" Vehicles 0 currentCarColor b)
if(NOT selected EQUAL 1 OR NOT quality EQUAL 3 OR NOT language EQUAL 4)
    message(FATAL_ERROR "the saved game lacks a change (car ${selected}, quality ${quality}, language ${language}):\n${saved}")
endif()
# The world was entered with the first car, which was left outside there, and
# the pause menu's music switch was saved.
string(JSON entered GET "${saved}" HasEnteredGameLevelOnce)
string(JSON outside GET "${saved}" Vehicles 0 isOutside)
string(JSON music GET "${saved}" MusicEnabled)
if(NOT entered OR NOT outside OR music)
    message(FATAL_ERROR "the visit of the world is not in the saved game (entered ${entered}, outside ${outside}, music ${music}):\n${saved}")
endif()
# The first car's paint came from the colour field: no longer its green.
if(blue LESS_EQUAL red)
    message(FATAL_ERROR "the first car keeps its colour:\n${saved}")
endif()
file(READ ${DATA}/save2.dat table)
string(FIND "${table}" "QualityGraphics=3" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the settings table lacks the quality:\n${table}")
endif()
