# The program's font files (included by the library's CMakeLists.txt): free
# faces from the system's font packages (scripts/vantor-deps installs them),
# copied at build time under the resource names the font registration loads
# and compiled into the library.
# Each face stands in for one of the project's families: metric-compatible
# faces where they exist (Liberation Sans for the Arial and Swiss faces,
# Liberation Sans Narrow for the narrow and condensed ones), the closest free
# face otherwise. cApplicationUtility names the family each one serves.

set(font_folders
    /usr/share/fonts/truetype/liberation
    /usr/share/fonts/truetype/dseg
    /usr/share/fonts/truetype/fifthhorseman)

# resource name, then the system file it is copied from
set(font_files
    arial.ttf LiberationSans-Regular.ttf
    arialbd.ttf LiberationSans-Bold.ttf
    arialn.ttf LiberationSansNarrow-Regular.ttf
    arialnb.ttf LiberationSansNarrow-Bold.ttf
    arlrdbd.ttf LiberationSans-Bold.ttf
    ariblk.ttf LiberationSans-Bold.ttf
    swiss.ttf LiberationSans-Regular.ttf
    swissb.ttf LiberationSans-Bold.ttf
    swissi.ttf LiberationSans-Italic.ttf
    swissbi.ttf LiberationSans-BoldItalic.ttf
    swissc.ttf LiberationSansNarrow-Regular.ttf
    swisscb.ttf LiberationSansNarrow-Bold.ttf
    swisscbi.ttf LiberationSansNarrow-BoldItalic.ttf
    swissci.ttf LiberationSansNarrow-Italic.ttf
    swissck.ttf LiberationSansNarrow-Bold.ttf
    swisscl.ttf LiberationSansNarrow-Regular.ttf
    EE03014T.ttf LiberationSans-Regular.ttf
    ERASMD.ttf LiberationSans-Bold.ttf
    hndwr.ttf dkg.ttf
    GOODTIME.ttf LiberationSans-Bold.ttf
    DymoFontInvers.ttf LiberationSansNarrow-Bold.ttf
    ME25096D.ttf LiberationSans-Bold.ttf
    raavi.ttf LiberationSans-Regular.ttf
    digital-7.ttf DSEG7Classic-Regular.ttf
    digital7mono.ttf DSEG7ClassicMini-Regular.ttf
    Bradley_Hand_ITC_TT_Bold.ttf dkgBd.ttf)

set(dir ${CMAKE_CURRENT_BINARY_DIR}/ProjectFonts)
set(qrc ${dir}/ProjectFonts.qrc)
set(copies "")
set(entries "")
list(LENGTH font_files count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET font_files ${i} name)
  list(GET font_files ${j} system_name)
  unset(system_file)
  find_file(system_file ${system_name} PATHS ${font_folders} NO_DEFAULT_PATH NO_CACHE)
  if(NOT system_file)
    message(WARNING "Font ${system_name} not found (scripts/vantor-deps installs it): ${name} is left out of the program")
    continue()
  endif()
  add_custom_command(
      OUTPUT ${dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${system_file} ${dir}/${name}
      DEPENDS ${system_file}
      VERBATIM)
  list(APPEND copies ${dir}/${name})
  string(APPEND entries "    <file>${name}</file>\n")
endforeach()
file(GENERATE OUTPUT ${qrc} CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")

set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_ProjectFonts.cpp)
add_custom_command(
    OUTPUT ${source}
    COMMAND Qt5::rcc ${VANTOR_RCC_OPTIONS} --name ProjectFonts -o ${source} ${qrc}
    DEPENDS ${copies} ${qrc}
    COMMENT "Compiling the program's font files"
    VERBATIM)
set_source_files_properties(${source} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON SKIP_AUTOGEN ON)
target_sources(ZEMQtGUIComponents PRIVATE ${source})
