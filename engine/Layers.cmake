# The engine's layers, lowest first: the folders of each and the layers it
# builds on. A layer may include and call its own folders and those of the
# layers below it that it names (and theirs, transitively), never one above or
# beside it. engine/CMakeLists.txt makes one static library per layer from
# this table, and engine/CheckLayers.cmake checks every include against it.
# A new folder under engine/ needs a line here.
set(ENGINE_LAYERS base device object asset terrain scene input tween physics render audio ui services vehicle runtime)

set(ENGINE_LAYER_base_DIRS core log math text)
set(ENGINE_LAYER_base_DEPS)
set(ENGINE_LAYER_device_DIRS device)
set(ENGINE_LAYER_device_DEPS base)
# The field readers resolve references to objects, so serial and the object
# model (with its clocks and routines) are one layer.
set(ENGINE_LAYER_object_DIRS serial object time)
set(ENGINE_LAYER_object_DEPS device)
set(ENGINE_LAYER_asset_DIRS asset)
set(ENGINE_LAYER_asset_DEPS object)
# Heightfields and surface maps: grid data that physics and render share.
set(ENGINE_LAYER_terrain_DIRS terrain)
set(ENGINE_LAYER_terrain_DEPS object)
set(ENGINE_LAYER_scene_DIRS scene)
set(ENGINE_LAYER_scene_DEPS asset)
set(ENGINE_LAYER_input_DIRS input)
set(ENGINE_LAYER_input_DEPS object)
set(ENGINE_LAYER_tween_DIRS tween)
set(ENGINE_LAYER_tween_DEPS object)
set(ENGINE_LAYER_physics_DIRS physics)
set(ENGINE_LAYER_physics_DEPS asset terrain)
set(ENGINE_LAYER_render_DIRS render)
set(ENGINE_LAYER_render_DEPS scene terrain)
set(ENGINE_LAYER_audio_DIRS audio)
set(ENGINE_LAYER_audio_DEPS asset)
set(ENGINE_LAYER_ui_DIRS ui)
set(ENGINE_LAYER_ui_DEPS render input tween)
set(ENGINE_LAYER_services_DIRS services)
set(ENGINE_LAYER_services_DEPS ui)
set(ENGINE_LAYER_vehicle_DIRS vehicle)
set(ENGINE_LAYER_vehicle_DEPS physics input audio)
# The runtime builds every system and runs the frame: it sits on all of them.
set(ENGINE_LAYER_runtime_DIRS runtime)
set(ENGINE_LAYER_runtime_DEPS services vehicle audio physics ui render scene input tween)
