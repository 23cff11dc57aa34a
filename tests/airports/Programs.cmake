# A fixed sample of the airports, from the flattest to the highest and from the tropics to the far north.
add_test(NAME Airports.SampleIsSound
         COMMAND sortie airports --airports "LIPX;KJFK;EHAM;SLLP;LIRF;EGLL;RJTT;YSSY;FAOR;SCEL;CYVR;VHHH;BIKF;ENGM;"
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Airports.SampleIsSound PROPERTIES PASS_REGULAR_EXPRESSION "\"airports\": 14, \"sound\": 14,"
                                                       TIMEOUT 300)
