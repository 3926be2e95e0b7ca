#!/bin/sh
# seed-highscores.sh DIR: puts a high-score file of ten empty entries into DIR unless one is
# there, so that a first start is not greeted by an error box.
file="$1/highscore.txt.txt"
[ -e "$file" ] && exit 0
i=0
while [ $i -lt 10 ]; do
  printf '\r\n0\r\n\r\n'
  i=$((i + 1))
done > "$file"
