// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

/* Starts a program again and again with its standard output on /dev/null and
   reports the median wall time and the peak resident memory of its runs, from
   wait4's resource usage. Built statically and kept tiny, because a child's
   peak includes what it held between fork and exec: this launcher's own pages.

   usage: measure RUNS PROGRAM
   prints: median_wall_us peak_rss_kib */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int compare(const void* a, const void* b) {
    const long x = *(const long*)a;
    const long y = *(const long*)b;
    return (x > y) - (x < y);
}

static long microseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000L + now.tv_nsec / 1000L;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fputs("usage: measure RUNS PROGRAM\n", stderr);
        return 2;
    }
    const int runs = atoi(argv[1]);
    long* walls = calloc((size_t)runs, sizeof *walls);
    long peak = 0;
    if (runs < 1 || walls == NULL) {
        return 2;
    }
    for (int i = 0; i < runs; ++i) {
        const long start = microseconds();
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            execl(argv[2], argv[2], (char*)NULL);
            _exit(127);
        }
        int status = 0;
        struct rusage usage;
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            fprintf(stderr, "measure: %s did not run cleanly\n", argv[2]);
            return 1;
        }
        walls[i] = microseconds() - start;
        if (usage.ru_maxrss > peak) {
            peak = usage.ru_maxrss;
        }
    }
    qsort(walls, (size_t)runs, sizeof *walls, compare);
    printf("%ld %ld\n", walls[runs / 2], peak);
    free(walls);
    return 0;
}
