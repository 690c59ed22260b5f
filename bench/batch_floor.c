// The floor of the command line's batch: a plain C program that does the batch's job for lines
// "ohms-current VOLTS OHMS" with GNU MPFR at Ixen's precision, 64 bits in the 80-bit extended
// range: reads each line, reads both values, divides and writes the result line as Ixen does.
// Nothing more: no units, no prefixes, no faults, no messages.
// Usage: batch_floor FILE
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <mpfr.h>

// Reads the number at *text into value, rounded into the extended range once; moves *text past
// it. Returns 0 when there is none.
static int ReadValue(mpfr_t value, char** text) {
  char* end = NULL;
  const int ternary = mpfr_strtofr(value, *text, &end, 10, MPFR_RNDN);
  if (end == *text) return 0;
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  *text = end;
  return 1;
}

// Reads "ohms-current VOLTS OHMS"; returns 0 when the line is not that.
static int ReadLine(char* line, mpfr_t volts, mpfr_t ohms) {
  static const char kName[] = "ohms-current ";
  if (strncmp(line, kName, strlen(kName)) != 0) return 0;
  char* text = line + strlen(kName);
  return ReadValue(volts, &text) && ReadValue(ohms, &text);
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  FILE* in = fopen(argv[1], "r");
  if (in == NULL) return 1;
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  mpfr_t volts, ohms, amps;
  mpfr_inits2(64, volts, ohms, amps, (mpfr_ptr)NULL);
  char* line = NULL;
  size_t room = 0;
  int status = 0;
  while (getline(&line, &room, in) >= 0) {
    if (!ReadLine(line, volts, ohms)) {
      status = 1;
      continue;
    }
    mpfr_subnormalize(amps, mpfr_div(amps, volts, ohms, MPFR_RNDN), MPFR_RNDN);
    mpfr_printf("The current is %.6RNf amps.\n", amps);
  }
  free(line);
  mpfr_clears(volts, ohms, amps, (mpfr_ptr)NULL);
  fclose(in);
  return fflush(stdout) == 0 ? status : 1;
}
