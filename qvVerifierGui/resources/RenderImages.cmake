# cmake -P RenderImages.cmake: renders what Icons.cmake lists into the current folder and writes Images.rc for it.
#
# To keep it quick, all drawings go on one sheet that is rendered once, and one call of ImageMagick cuts it up.
cmake_minimum_required(VERSION 3.25)

set(cell 24)
set(ink "#39424e")
set(ink_ALT "#e6e9ed")
set(look_normal)
set(look_hot -modulate 115,130)
set(look_disabled -modulate 100,0 -channel A -evaluate multiply 0.4 +channel)
set(bitmap_ids 1694 1695 1696 1697 1698 1699)

file(READ ${CMAKE_CURRENT_LIST_DIR}/ResourceIds.h header)
set(sheet "")       # the drawings, one below the other
set(sheet_height 0)
set(cuts)           # ImageMagick's arguments
set(script "")      # the lines of Images.rc
set(done)

# The numbers that a macro of the header stands for; none if there is no such macro.
function(read_ids variable macro)
  string(REGEX MATCH "#define ${macro} ([0-9, ]+)" line "${header}")
  string(REGEX MATCHALL "[0-9]+" ids "${CMAKE_MATCH_1}")
  set(${variable} ${ids} PARENT_SCOPE)
endfunction()

# Leaves the drawing that lies at the given height of the sheet as ImageMagick's last image.
macro(cut top size look)
  list(APPEND cuts "(" mpr:sheet -crop ${size}x${size}+0+${top} +repage ${look_${look}} ")")
endmacro()

macro(save_bitmap id)
  list(APPEND cuts -write BMP3:${id}.bmp +delete)
  string(APPEND script "${id} BITMAP \"${id}.bmp\"\n")
endmacro()

# An id that both sets share keeps the image of the normal one.
macro(add_image id top size look)
  if(NOT ${id} IN_LIST done)
    list(APPEND done ${id})
    cut(${top} ${size} ${look})
    if(${id} IN_LIST bitmap_ids)
      save_bitmap(${id})
    else()
      list(APPEND cuts -write PNG32:${id}.png +delete)
      string(APPEND script "${id} PNG \"${id}.png\"\n")
    endif()
  endif()
endmacro()

# Puts the drawing that the variable holds on the sheet in one size and notes where, in top_<key>_<size>.
macro(draw key size color drawing)
  set(top_${key}_${size} ${sheet_height})
  string(APPEND sheet "<svg y='${sheet_height}' width='${size}' height='${size}' viewBox='0 0 16 16' color='${color}'>"
                      "${${drawing}}</svg>\n")
  math(EXPR sheet_height "${sheet_height} + ${cell}")
endmacro()

# icon(name file [disabled_file]): the disabled images come from the second drawing when there is one.
macro(icon name file)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/icons/${file}.svg drawing)
  set(disabled_file ${ARGN})
  if(disabled_file)
    file(READ ${CMAKE_CURRENT_LIST_DIR}/icons/${disabled_file}.svg disabled_drawing)
  endif()
  foreach(suffix "" _ALT)
    set(key ${name}${suffix})
    read_ids(ids IMAGES_${key})
    foreach(size 16 24)
      draw(${key} ${size} "${ink${suffix}}" drawing)
      set(top_normal ${top_${key}_${size}})
      set(top_hot ${top_normal})
      set(top_disabled ${top_normal})
      if(disabled_file)
        draw(${key}_DISABLED ${size} "${ink${suffix}}" disabled_drawing)
        set(top_disabled ${top_${key}_DISABLED_${size}})
      endif()
      foreach(look normal hot disabled)
        list(POP_FRONT ids id)
        if(id)
          add_image(${id} ${top_${look}} ${size} ${look})
        endif()
      endforeach()
    endforeach()

    read_ids(id IDP_${key})
    if(id)
      add_image(${id} ${top_${key}_16} 16 normal)
    endif()
  endforeach()
endmacro()

macro(toolbar name)
  set(buttons ${ARGN})
  list(LENGTH buttons count)
  list(JOIN buttons ", ID_" commands)
  foreach(size 16 24)
    foreach(button ${buttons})
      cut(${top_${button}_${size}} ${size} normal)
    endforeach()
    list(APPEND cuts +append)
    read_ids(id IDR_${name}_TOOLBAR_${size})
    save_bitmap(${id})
    # Type 241 is RT_TOOLBAR. It is spelt out because windres gives its TOOLBAR statement a layout of its own.
    string(APPEND script "${id} 241 { 1, ${size}, ${size}, ${count}, ID_${commands} }\n")
  endforeach()
endmacro()

include(${CMAKE_CURRENT_LIST_DIR}/Icons.cmake)

file(WRITE sheet.svg "<svg xmlns='http://www.w3.org/2000/svg' width='${cell}' height='${sheet_height}'>\n${sheet}</svg>\n")
execute_process(COMMAND rsvg-convert -o sheet.png sheet.svg COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND convert -limit thread 1 sheet.png -strip -define bmp3:alpha=true -type TrueColorAlpha
                        -background none -write mpr:sheet +delete ${cuts} xc: null:
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE Images.rc "${script}")
