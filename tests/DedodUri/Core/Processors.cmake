list(APPEND DedodUriCoreTests_SOURCES)
list(APPEND DedodUriCoreTests_DEPENDS)
