// the core floor
