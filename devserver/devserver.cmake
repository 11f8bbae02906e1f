# CTest fixtures that run the local game server (devserver/server.js) on
# loopback for the tests that talk to a real server.
#
# tw_devserver_fixture(<fixture> [ARGS <server options>...])
#   Adds the tests "devserver.<fixture>.start" (FIXTURES_SETUP <fixture>) and
#   "devserver.<fixture>.stop" (FIXTURES_CLEANUP <fixture>), which run
#   scripts/devserver-start and scripts/devserver-stop on the state dir
#   ${CMAKE_BINARY_DIR}/devserver/<fixture>. A test uses the server with
#   tw_test(<name> ... FIXTURES <fixture>); CTest then starts the server before
#   it (also under ctest -R) and stops it after the last such test.
#
#   CTest cannot hand values from a setup test to other tests, so the test
#   reads the state dir's files at run time: "port" (the bound port), "url"
#   (http://127.0.0.1:<port>), "pid", and "restart" (a script that starts the
#   server again on the same port). Its path is compiled into the test:
#     tw_devserver_use(<target> <fixture>)
#   defines TW_DEVSERVER_STATE_DIR="<state dir>" for <target>. For a target
#   that needs two fixtures, tw_devserver_state_dir(<fixture> <out-var>)
#   gives each path for a definition of one's own.
#
#   Each fixture is one server process shared by every test that requires it,
#   and those tests may run in parallel (ctest -j): a test that changes the
#   server's state through the control API (faults, environment document,
#   restart) gets a fixture of its own, or a RESOURCE_LOCK.
include_guard(GLOBAL)

function(tw_devserver_state_dir fixture out_var)
  set(${out_var} "${CMAKE_BINARY_DIR}/devserver/${fixture}" PARENT_SCOPE)
endfunction()

function(tw_devserver_fixture fixture)
  cmake_parse_arguments(ARG "" "" "ARGS" ${ARGN})
  tw_devserver_state_dir(${fixture} state_dir)
  add_test(NAME devserver.${fixture}.start
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/devserver-start ${state_dir} ${ARG_ARGS})
  set_tests_properties(devserver.${fixture}.start PROPERTIES
    FIXTURES_SETUP ${fixture} TIMEOUT 30 LABELS devserver)
  add_test(NAME devserver.${fixture}.stop
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/devserver-stop ${state_dir})
  set_tests_properties(devserver.${fixture}.stop PROPERTIES
    FIXTURES_CLEANUP ${fixture} TIMEOUT 30 LABELS devserver)
endfunction()

function(tw_devserver_use target fixture)
  tw_devserver_state_dir(${fixture} state_dir)
  target_compile_definitions(${target} PRIVATE TW_DEVSERVER_STATE_DIR="${state_dir}")
endfunction()
