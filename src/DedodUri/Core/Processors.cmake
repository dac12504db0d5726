# Audio-object base, FPGA and DSP processor access, FPGA mixer and delay, engine date and time.
list(APPEND DedodUriCore_SOURCES)
list(APPEND DedodUriCore_PUBLIC_DEPENDS)
list(APPEND DedodUriCore_DEPENDS)
