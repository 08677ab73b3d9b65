# Copies the content, breaks one stage file and expects velmora-level check to fail with a
# message that names the file and the JSON path. Run with -DTOOL= -DCONTENT= -DWORK=.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}")
set(stage "${WORK}/stages/stage-1.json")
file(READ "${stage}" text)
string(REPLACE "\"MemberGroupID\": 2," "\"MemberGroupID\": -5," text "${text}")
file(WRITE "${stage}" "${text}")

execute_process(COMMAND "${TOOL}" check "${stage}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "${stage}: $.levelData[0].rounds[0].memberGroups[0].MemberGroupID: -5 is reserved")
if(result EQUAL 0)
  message(FATAL_ERROR "check passed a broken file:\n${out}${err}")
endif()
string(FIND "${err}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected \"${expected}\" in:\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
