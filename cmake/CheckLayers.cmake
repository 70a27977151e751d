# Fails when a source includes a layer above its own, or when the game includes a third-party header
# other than GLM, fmt and JSON. Run by the build, with SOURCE set to the src folder.
set(game core animation audio game weapons ui remote_assignment services)
list(JOIN game "|" any_game)

function(forbid folders pattern)
    list(TRANSFORM folders REPLACE "(.+)" "${SOURCE}/\\1/*")
    file(GLOB_RECURSE files ${folders})
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "^#include ${pattern}")
        list(FILTER lines EXCLUDE REGEX "<(glm|fmt|nlohmann)/")
        if(lines)
            message(SEND_ERROR "${file} reaches outside its layer: ${lines}")
        endif()
    endforeach()
endfunction()

forbid(platform "\"(engine|app|${any_game})/")
forbid(engine "\"(app|${any_game})/")
forbid("${game}" "(\"(app|platform/desktop|platform/standins)/|<.*[./])")
