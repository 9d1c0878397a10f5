# SPDX-License-Identifier: GPL-3.0-or-later
vantrell_test(platform paintergraphics)
vantrell_test(platform qtprogress)
vantrell_test(platform firstpaint)
vantrell_test(platform applicationicon)
target_link_libraries(tst_applicationicon PRIVATE vantrell_icon)
target_compile_definitions(tst_applicationicon PRIVATE VANTRELL_APP_ID="${VANTRELL_APP_ID}")
vantrell_test(platform servicesmodule)
add_dependencies(tst_servicesmodule vantrell_servicesmodule)
target_compile_definitions(tst_servicesmodule PRIVATE
    SERVICES_MODULE_DIR="$<TARGET_FILE_DIR:vantrell_servicesmodule>")
