#include "engine/log/Log.h"

int main() {
    engine::Log::Info("offroad");
    return 0;
}
