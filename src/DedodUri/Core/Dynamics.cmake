# Channel compressor, clock source selector and engine identification.
list(APPEND DedodUriCore_SOURCES)
list(APPEND DedodUriCore_PUBLIC_DEPENDS)
list(APPEND DedodUriCore_DEPENDS)
