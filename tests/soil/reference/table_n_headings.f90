! Reference for the headings and messages of Table N (the printed p-y curves): the lines the
! output report (unit 1, table_n_headings_report.txt) and the plot output file (unit 2,
! table_n_headings_plot.txt) receive for ten print requests, written with the layouts of the
! printed curves. The criteria's blocks that follow a generated curve's heading are not written
! here (their own references are clay_blocks and sand_rock_blocks).
!   soil profile: sand X 10..40, user curves 40..60, soft clay 60..100; embedded cap (option 1)
!   pile 1: head X 20, GROUND -10 (ground line X 10, cap base 10 below it)
!   pile 2: head X 0, GROUND 5 (ground line X 5, above the soil top)
!   pile 3: head X -3.5, GROUND 1.25 (ground line X -2.25)
!   1  pile 1, D 15    cap level, 17 points
!   2  pile 1, D 18    a second request at cap level
!   3  pile 1, D 10    at the ground line, also at cap level
!   4  pile 2, D 10    at the soil top
!   5  pile 2, D 100   at the soil bottom
!   6  pile 2, D 50    inside the user-curve layer 2
!   7  pile 2, D 60    at the bottom of the user-curve layer 2
!   8  pile 2, D 30    5 deflections
!   9  pile 1, D 70    17 points
!   10 pile 3, D -2.25 exactly at its ground line
program table_n_headings
  implicit none
  character(len=2) :: lu
  lu = 'IN'
  open(1, file='table_n_headings_report.txt', status='replace')
  open(2, file='table_n_headings_plot.txt', status='replace')
  write(1, "(/,/,5X,'* GENERATED P-Y CURVES *',/,/,5X,'NUMBER OF CURVES  :',I5)") 10
  write(2, "(5X,'* GENERATED P-Y CURVES *',/,5X,I5)") 10

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'AT PILE CAP LEVEL, DEPTH  =',F10.2,1X,A2,/,/,9X,'NUMBER OF POINTS ON CURVE =',I5)") 1, 15.0d0, lu, 17
  write(2, "(I5,I5,I5)") 1, 1, 17

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'AT PILE CAP LEVEL, DEPTH  =',F10.2,1X,A2,/,/,9X,'CURVE NOT GENERATED SINCE ONLY ONE CURVE ',/,9X,'AT PILE CAP LEVEL CAN BE PRINTED ')") 2, 18.0d0, lu
  write(2, "(I5,I5,I5)") 2, 1, 0

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,  ',F10.2,1X,A2,',',/,9X,'IS ABOVE OR EQUAL TO THE SOIL GROUND ','FOR REQUIRED PILE, ',F10.2,1X,A2)") 3, 1, 10.0d0, lu, 10.0d0, lu
  write(2, "(I5,I5,I5)") 3, 1, 0

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,  ',F10.2,1X,A2,',',/,9X,'IS ABOVE OR EQUAL TO THE DEFINED SOIL TOP, ',F10.2,1X,A2)") 4, 2, 10.0d0, lu, 10.0d0, lu
  write(2, "(I5,I5,I5)") 4, 2, 0

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ',F10.2,1X,A2,',',/,9X,'IS BELOW OR EQUAL TO THE DEFINED SOIL BOTTOM, ',F10.2,1X,A2)") 5, 2, 100.0d0, lu, 100.0d0, lu
  write(2, "(I5,I5,I5)") 5, 2, 0

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ',F10.2,1X,A2,',',/,9X,'IS WITHIN LAYER ',I3,', WHICH IS SET AS USER DEFINED P-Y CURVES')") 6, 2, 50.0d0, lu, 2
  write(2, "(I5,I5,I5)") 6, 2, 0

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ',F10.2,1X,A2,',',/,9X,'IS WITHIN LAYER ',I3,', WHICH IS SET AS USER DEFINED P-Y CURVES')") 7, 2, 60.0d0, lu, 2
  write(2, "(I5,I5,I5)") 7, 2, 0

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'DEPTH                     =',F10.2,1X,A2,/,/,9X,'NUMBER OF POINTS ON CURVE =',I5)") 8, 2, 30.0d0, lu, 5
  write(2, "(I5,I5,I5)") 8, 2, 5

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'DEPTH                     =',F10.2,1X,A2,/,/,9X,'NUMBER OF POINTS ON CURVE =',I5)") 9, 1, 70.0d0, lu, 17
  write(2, "(I5,I5,I5)") 9, 1, 17

  write(1, "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,  ',F10.2,1X,A2,',',/,9X,'IS ABOVE OR EQUAL TO THE SOIL GROUND ','FOR REQUIRED PILE, ',F10.2,1X,A2)") 10, 3, -2.25d0, lu, -2.25d0, lu
  write(2, "(I5,I5,I5)") 10, 3, 0
  close(1)
  close(2)
end program table_n_headings
