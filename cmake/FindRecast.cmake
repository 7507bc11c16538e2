# Recast, Detour and DetourCrowd from Debian's librecast-dev, which ships its headers under
# recastnavigation/ and neither a CMake package nor a pkg-config file.
# Defines Recast::Recast, Recast::Detour and Recast::DetourCrowd.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_library(RECAST_LIBRARY Recast)
find_library(DETOUR_LIBRARY Detour)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Recast
  REQUIRED_VARS RECAST_INCLUDE_DIR RECAST_LIBRARY DETOUR_LIBRARY DETOUR_CROWD_LIBRARY)

if(Recast_FOUND)
  foreach(part Recast Detour DetourCrowd)
    if(part STREQUAL Recast)
      set(lib ${RECAST_LIBRARY})
    elseif(part STREQUAL Detour)
      set(lib ${DETOUR_LIBRARY})
    else()
      set(lib ${DETOUR_CROWD_LIBRARY})
    endif()
    if(NOT TARGET Recast::${part})
      add_library(Recast::${part} UNKNOWN IMPORTED)
      set_target_properties(Recast::${part} PROPERTIES IMPORTED_LOCATION ${lib}
        INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
    endif()
  endforeach()
  set_property(TARGET Recast::DetourCrowd APPEND PROPERTY INTERFACE_LINK_LIBRARIES Recast::Detour)
endif()
