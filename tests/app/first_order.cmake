# The first delivery order played through the HUD by the script of docs/:
#   cmake -DOFFROAD=<program> -DDATA=<folder> -DSCRIPT=<input> -P first_order.cmake
# A fresh game takes the base's first order, drives its cargo to the loading
# yard, unloads and collects; the saved game then holds the reward: the 100
# experience of the order fill level 0's bar, so the player is at level 1
# with the bar empty again, and the first order counts as done.

file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${OFFROAD} --headless --scene GameWorld --input ${SCRIPT} --frames 900 --data-dir ${DATA}
                RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE log)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "offroad exited with ${code}:\n${log}")
endif()
string(FIND "${stdout}${log}" "error: " error)
if(NOT error EQUAL -1)
    message(FATAL_ERROR "an error was logged:\n${stdout}${log}")
endif()
string(FIND "${log}" "Order order_base_spare_wheels successfully turned in" turnedIn)
if(turnedIn EQUAL -1)
    message(FATAL_ERROR "the first order was not turned in:\n${log}")
endif()
file(READ ${DATA}/player.data saved)
string(JSON level GET "${saved}" CurrentPlayerLevel)
string(JSON experience GET "${saved}" CurrentPlayerExperience)
string(JSON applied GET "${saved}" HasAppliedInitialAcceptedOrder)
if(NOT level EQUAL 1 OR NOT experience EQUAL 0 OR NOT applied)
    message(FATAL_ERROR "the saved game holds level ${level}, experience ${experience}, first order done: ${applied}")
endif()
message(STATUS "the first order paid out: level ${level}, experience ${experience}")

# In a window (under Xvfb) with a fixed frame time the same script stops on
# the order-complete choice and leaves its picture.
if(DEFINED WINDOW_SHOT)
    file(REMOVE ${WINDOW_SHOT})
    get_filename_component(folder ${WINDOW_SHOT} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(REMOVE_RECURSE ${DATA}-window)
    execute_process(COMMAND xvfb-run -a ${OFFROAD} --scene GameWorld --dt 0.0333333 --input ${SCRIPT} --frames 815
                            --data-dir ${DATA}-window --screenshot ${WINDOW_SHOT}
                    RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE log)
    if(NOT code EQUAL 0 OR NOT EXISTS ${WINDOW_SHOT})
        message(FATAL_ERROR "the window run left no picture (exit ${code}):\n${log}")
    endif()
    file(SIZE ${WINDOW_SHOT} bytes)
    message(STATUS "the order-complete choice: ${WINDOW_SHOT} (${bytes} bytes)")
endif()
