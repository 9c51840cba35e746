# Finishes the page's folder after each link: the manifest, the service
# worker named by a version taken from every file it keeps, and a gzip copy
# of each file for servers that send files pre-compressed.
#   cmake -DPAGE_DIR=... -DSOURCE_DIR=... -P pack_page.cmake
set(files swipebrawl.html swipebrawl.js swipebrawl.wasm swipebrawl.data swipebrawl.webmanifest icon-192.png icon-512.png)
configure_file(${SOURCE_DIR}/swipebrawl.webmanifest ${PAGE_DIR}/swipebrawl.webmanifest COPYONLY)

set(hashes "")
set(listed "")
foreach(f IN LISTS files)
  if(NOT EXISTS ${PAGE_DIR}/${f})
    message(FATAL_ERROR "pack_page: ${PAGE_DIR}/${f} is missing")
  endif()
  file(SHA256 ${PAGE_DIR}/${f} h)
  string(APPEND hashes "${h}")
  list(APPEND listed "'${f}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 PAGE_VERSION)
list(JOIN listed ", " PAGE_FILES)
configure_file(${SOURCE_DIR}/service_worker.js ${PAGE_DIR}/sw.js @ONLY)

foreach(f IN LISTS files ITEMS sw.js)
  execute_process(COMMAND gzip -9 -n -k -f ${PAGE_DIR}/${f} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "pack_page: gzip could not compress ${PAGE_DIR}/${f}")
  endif()
endforeach()
