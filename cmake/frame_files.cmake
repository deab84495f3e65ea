# The program's frame pictures in holder order, the one list of them: the
# picture of Image1, frame 0, first. The names follow frameFileName() in
# viewer/core/window_facts.h.
set(ZUK_FRAME_NAMES
  image01.jpg image02.jpg image03.jpg image04.jpg image05.jpg image06.jpg
  image07.jpg image08.jpg image09.jpg image10.jpg image11.jpg image12.jpg
  image13.jpg image14.jpg image15.jpg image16.jpg image17.jpg image18.jpg
  image19.jpg image20.jpg image21.jpg image22.jpg image23.jpg image24.jpg
)

# zuk_frame_files(<variable>)
#
# Sets <variable> to the paths of the frame pictures, in holder order.
function(zuk_frame_files variable)
  list(TRANSFORM ZUK_FRAME_NAMES PREPEND "${PROJECT_SOURCE_DIR}/assets/frames/" OUTPUT_VARIABLE files)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
