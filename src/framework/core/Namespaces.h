#pragma once

// Every game namespace may use the names of the engine and of the framework unqualified.

namespace engine {}

namespace framework {
using namespace engine;
}

namespace services {
using namespace engine;
using namespace framework;
}  // namespace services

namespace progression {
using namespace engine;
using namespace framework;
}  // namespace progression

namespace house {
using namespace engine;
using namespace framework;
}  // namespace house

namespace customization {
using namespace engine;
using namespace framework;
}  // namespace customization

namespace timetravel {
using namespace engine;
using namespace framework;
}  // namespace timetravel

namespace minigames {
using namespace engine;
using namespace framework;
}  // namespace minigames
