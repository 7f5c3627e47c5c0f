# The first launch of the real program on an empty data folder, then a second
# launch on the same folder:
#   cmake -DOFFROAD=<program> -DDATA=<folder> -P first_launch.cmake
# The saved game is pretty JSON with the saved game's keys in their order,
# the tutorial passed and the first launch over; the advertising manager's
# start ends; the game is in "Menu"; the second run keeps the data.

set(KEYS CurrentPlayerExperience CurrentPlayerLevel SelectedVehicleIndex FirstLaunch TutorialPassed
    HasEnteredGameLevelOnce HasAppliedInitialAcceptedOrder HasClaimedTelegramReward SoundsEnabled MusicEnabled
    VibrationDisabled VolumeEnvironment VolumeMusic VolumeSFX PostProcessingEnabled QualityGraphics TargetFPS
    GameLanguage Vehicles UnlockedZoneIds PlayedUnlockRevealZoneIds)

file(REMOVE_RECURSE ${DATA})

function(run_game out)
    execute_process(COMMAND ${OFFROAD} --headless --frames 120 --data-dir ${DATA}
                    RESULT_VARIABLE code ERROR_VARIABLE log OUTPUT_QUIET)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "offroad exited with ${code}:\n${log}")
    endif()
    set(${out} "${log}" PARENT_SCOPE)
endfunction()

function(expect_log log text)
    string(FIND "${log}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the log lacks '${text}':\n${log}")
    endif()
endfunction()

run_game(log)
expect_log("${log}" "info: Ads Manager Init end")
expect_log("${log}" "info: Stopped after 120 frames in the scene \"Menu\"")

file(READ ${DATA}/player.data saved)
string(FIND "${saved}" "\n    \"CurrentPlayerExperience\": 0," pretty)
if(pretty EQUAL -1)
    message(FATAL_ERROR "player.data is not pretty-printed:\n${saved}")
endif()
# Top-level keys are the lines indented by four spaces (the JSON reader sorts them).
string(REGEX MATCHALL "\n    \"[A-Za-z]+\":" lines "${saved}")
set(found)
foreach(line ${lines})
    string(REGEX REPLACE "[\n \":]" "" line "${line}")
    list(APPEND found ${line})
endforeach()
if(NOT found STREQUAL KEYS)
    message(FATAL_ERROR "player.data keys are\n  ${found}\nnot\n  ${KEYS}")
endif()
string(JSON tutorial GET "${saved}" TutorialPassed)
string(JSON first GET "${saved}" FirstLaunch)
if(NOT tutorial STREQUAL "ON" OR NOT first STREQUAL "OFF")
    message(FATAL_ERROR "TutorialPassed is ${tutorial} and FirstLaunch ${first}")
endif()

# A second run keeps the saved game as it was.
run_game(log)
expect_log("${log}" "info: Stopped after 120 frames in the scene \"Menu\"")
file(READ ${DATA}/player.data again)
if(NOT again STREQUAL saved)
    message(FATAL_ERROR "the second run changed player.data:\n${again}")
endif()
