# Mirrors the tables and JSON files of the folder FROM in the folder TO. The bakers own Atlas/ and Sound/.

function(list_text variable folder)
    file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*.json ${folder}/*.csv)
    list(FILTER files EXCLUDE REGEX "^(Atlas|Sound)/")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

list_text(wanted ${FROM})
list_text(stale ${TO})
list(REMOVE_ITEM stale ${wanted})
foreach(file IN LISTS stale)
    file(REMOVE ${TO}/${file})
endforeach()
foreach(file IN LISTS wanted)
    cmake_path(GET file PARENT_PATH folder)
    file(MAKE_DIRECTORY ${TO}/${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()
