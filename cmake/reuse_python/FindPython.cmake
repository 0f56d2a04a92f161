# Answers a search for a Python interpreter (GoogleTest's) with the one the top-level file found,
# without starting it again.
set(Python_EXECUTABLE "${Python3_EXECUTABLE}")
set(Python_VERSION "${Python3_VERSION}")
set(Python_Interpreter_FOUND "${Python3_Interpreter_FOUND}")
set(Python_FOUND "${Python3_FOUND}")
