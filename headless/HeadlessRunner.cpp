// Placeholder until the headless loop lands.
