// A target needs a source file before it can own a precompiled header.
