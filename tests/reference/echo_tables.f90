! Reference output of the input echo tables for the fixtures of tests/input/echo_test.cpp.
! Each table is written here with the report layouts executed by gfortran and the cell writers
! written out below; make_echo_fixtures.sh runs it and keeps its files as fixtures.
! The fixture values must match the models built in echo_test.cpp.
module cells
  implicit none
contains
  ! A real in w columns with d decimals near 1, the form chosen by its magnitude.
  subroutine rc(u, w, d, v)
    integer, intent(in) :: u, w, d
    double precision, intent(in) :: v
    character(len=32) :: f
    real :: lo, hi
    integer :: k, n
    if (v == 0.0d0 .or. abs(v) < 1.0d-50) then
      write(f, '(A,I0,A,I0,A)') '(F', w, '.', d, ')'
    else
      lo = 10.0**(3 - d)
      hi = 10.0**d
      if (abs(v) <= lo .or. abs(v) >= hi) then
        write(f, '(A,I0,A,I0,A)') '(1P,E', w, '.', d, ')'
      else
        k = int(log10(abs(v)))
        if (k < 0) k = k - 1
        n = d - k
        if (n > d + 2) then
          write(f, '(A,I0,A,I0,A)') '(1P,E', w, '.', d, ')'
        else
          write(f, '(A,I0,A,I0,A)') '(F', w, '.', n, ')'
        end if
      end if
    end if
    write(u, f, advance='no') v
  end subroutine
  ! A text in a 32-character field, blank-padded as the model holds it.
  function pad32(s) result(r)
    character(len=*), intent(in) :: s
    character(len=32) :: r
    r = s
  end function
  subroutine bl(u, n)
    integer, intent(in) :: u, n
    if (n > 0) write(u, '(A)', advance='no') repeat(' ', n)
  end subroutine
  subroutine ic(u, w, i)
    integer, intent(in) :: u, w, i
    character(len=16) :: f
    write(f, '(A,I0,A)') '(I', w, ')'
    write(u, f, advance='no') i
  end subroutine
  subroutine el(u)
    integer, intent(in) :: u
    write(u, '(A)') ' '
  end subroutine
  ! A 6-line table row: 12 blanks, number, 5 blanks, two factors.
  subroutine krow(u, i, p, y)
    integer, intent(in) :: u, i
    double precision, intent(in) :: p, y
    call bl(u, 12); call ic(u, 5, i); call bl(u, 5); call rc(u, 12, 4, p); call bl(u, 1)
    call rc(u, 12, 4, y); call el(u)
  end subroutine
  ! A curve point line of the report (R(12,5)) or of the plot file (R(15,8)).
  subroutine pt(u, i, f, dsp, plot)
    integer, intent(in) :: u, i
    double precision, intent(in) :: f, dsp
    logical, intent(in) :: plot
    call bl(u, 10); call ic(u, 5, i); call bl(u, 11)
    if (plot) then
      call rc(u, 15, 8, f); call bl(u, 9); call rc(u, 15, 8, dsp)
    else
      call rc(u, 12, 5, f); call bl(u, 9); call rc(u, 12, 5, dsp)
    end if
    call el(u)
  end subroutine
end module cells

program echo_tables
  use cells
  implicit none
  call space_heading_and_b()
  call space_table_c()
  call space_table_d_and_e()
  call table_f()
  call space_curves()
  call tables_k()
  call plane_tables()
  call plane_table_k_user()
contains

  subroutine control(u, kind, cycles, tolr, told, mf, mp, lf, mlf, popt, pint, comb, lu3)
    integer, intent(in) :: u, kind, mf, mp, popt, pint
    double precision, intent(in) :: cycles, tolr, told, lf, mlf
    logical, intent(in) :: comb
    character(len=*), intent(in) :: lu3
    if (kind == 0) write(u, "(/,/,5X,'* THE LOADING IS CYCLIC *',/,/,5X,'NO. OF CYCLES =,',F10.2)") cycles
    if (kind == 1) write(u, "(/,/,5X,'* THE LOADING IS STATIC *')")
    write(u, "(/,/,5X,1P,'* CONTROL PARAMETERS *',/,9X,'TOLERANCE ON CONVERGENCE OF FOUNDATION REACTION,',4X,' = ',G12.5,/,9X,'TOLERANCE ON DETERMINATION OF DEFLECTIONS',11X,' = ',G12.5,A3,/,9X,'MAX NO OF ITERATIONS ALLOWED FOR FOUNDATION ANALYSIS =',I9,/,9X,'MAXIMUM NO OF ITERATIONS ALLOWED FOR PILE ANALYSIS   =',I9,/,9X,'FACTOR TO APPLY THE LOAD IN INCREMENTS',14X,' = ',G12.5,/,9X,'MINIMUM FACTOR FOR LOAD INCREMENTS    ',14X,' = ',G12.5)") &
      tolr, told, lu3, mf, mp, lf, mlf
    call popts(u, popt, pint, comb)
  end subroutine

  subroutine popts(u, popt, pint, comb)
    integer, intent(in) :: u, popt, pint
    logical, intent(in) :: comb
    if (popt == 0) then
      write(u, "(9X,'PRINT RESULTS ONLY AT PILE CAP')")
    else if (popt == 1) then
      write(u, "(9X,'PRINT RESULTS AT PILE CAP AND PILE HEADS')")
    else
      write(u, "(9X,'PRINT RESULTS AT PILE CAP, PILE HEADS AND',' ALONG PILES')")
    end if
    if (popt == 2) then
      if (comb) then
        write(u, "(9X,'PRINT RESULTS EVERY ',I5,'NODE(S)')") pint
      else
        write(u, "(9X,'PRINT RESULTS EVERY ',I5,' NODE(S)')") pint
      end if
    end if
  end subroutine

  subroutine space_heading_and_b()
    integer, parameter :: u = 11
    integer :: i
    character(len=80) :: title
    title = 'ECHO FIXTURE A: TWO PILES IN SPACE'
    open(u, file='space_heading_b.txt', status='replace')
    write(u, "(/,/)")
    write(u, "(/,/,/,16X,'*****',5X,'INPUT INFORMATION',5X,'*****')")
    write(u, "(/,/,5X,20A4)") (title(4*i-3:4*i), i = 1, 20)
    write(u, "(/,5X,'ANALYSIS TYPE = ',I1,'D ANALYSIS',5X)") 3
    write(u, "(/,5X,'UNITS SYSTEM  = ',A4)") 'ENGL'
    write(u, "(/,/,/,5X,'* TABLE B *  PILE CAP OPTIONS')")
    write(u, "(/,5X,'LENGTH,YY    ( ',A2,' ) = ',1P,G12.4,'   ',/,5X,'WIDTH, ZZ    ( ',A2,' ) = ',G12.4,'   ',/,5X,'THICKNESS,XX ( ',A2,' ) = ',G12.4)") &
      'IN', 3.0d0, 'IN', 4.0d0, 'IN', 1.5d0
    write(u, "(/,5X,'* PILE CAP IS EMBEDDED AND PASSIVE EARTH',/,5X,'  RESISTANCE IN FRONT OF PILE CAP WILL BE CONSIDERED',/)")
    close(u)
  end subroutine

  subroutine space_table_c()
    integer, parameter :: u = 12
    integer :: i
    character(len=80) :: name
    character(len=32) :: ltype
    open(u, file='space_table_c.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE C *  LOAD AND CONTROL PARAMETERS')")
    write(u, "(/,/,5X,'** LOAD CASES **',/)")
    write(u, "(/,5X,'NUMBER OF LOAD CASES :',I5)") 3
    ! Case 1
    name = 'DEAD LOAD'; ltype = 'Dead, DL'
    write(u, "(/,/,5X,'LOAD CASE    : ',I5,/,5X,'CASE NAME    : ',A80)") 1, name
    write(u, "(5X,'LOAD TYPE    : ',A32)") ltype
    write(u, "(5X,'SCALE FACTOR : ')", advance='no'); call rc(u, 12, 4, 1.0d0); call el(u)
    write(u, "(/,5X,'* CONCENTRATED LOADS *',/)")
    write(u, "(7X,' NL    VERT.LOAD    HR.LOAD Y    HR.LOAD Z','    MOMENT X     MOMENT Y     MOMENT Z ','     COORD X      COORD Y      COORD Z ')")
    write(u, "(7X,'         ',1X,A3,'         ',1X,A3,'         ',1X,A3,'        ',1X,A3,A1,A2,'      ',1X,A3,A1,A2,'      ',1X,A3,A1,A2,3('        ',1X,A2,'  '))") &
      'LBS', 'LBS', 'LBS', 'LBS', '-', 'IN', 'LBS', '-', 'IN', 'LBS', '-', 'IN', 'IN', 'IN', 'IN'
    call bl(u, 5); call ic(u, 4, 1); call bl(u, 1)
    call rc(u, 13, 5, 1000.0d0); call rc(u, 13, 5, 50.0d0); call rc(u, 13, 5, -20.0d0)
    call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, 100.0d0); call rc(u, 13, 5, -200.0d0)
    call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, 12.0d0); call rc(u, 13, 5, -6.0d0); call el(u)
    write(u, "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')")
    write(u, "(/,11X,' VER.LOAD X,',A3,5X,'HOR.LOAD Y,',A3,5X,'HOR.LOAD Z,',A3)") 'LBS', 'LBS', 'LBS'
    call bl(u, 8); call rc(u, 18, 5, 1000.0d0); call rc(u, 18, 5, 50.0d0); call rc(u, 18, 5, -20.0d0)
    call el(u)
    write(u, "(/,11X,' MOMENT X,',A3,A1,A2,3X,' MOMENT Y,',A3,A1,A2,3X,' MOMENT Z,',A3,A1,A2)") &
      'LBS', '-', 'IN', 'LBS', '-', 'IN', 'LBS', '-', 'IN'
    ! Moments at the origin: y Fz - z Fy, My + z Fx - x Fz, Mz + x Fy - y Fx
    call bl(u, 8); call rc(u, 18, 5, 60.0d0); call rc(u, 18, 5, -5900.0d0)
    call rc(u, 18, 5, -12200.0d0); call el(u)
    write(u, "(/,5X,'* DISTRIBUTED LOADS *',/)")
    write(u, "(5X,'  NL    AXIS    INI_PILE  END_PILE','  INC_PILE    SET_Y ','   FACTOR_Y     SET_Z    FACTOR_Z')")
    write(u, "(5X,I4,3X,A6,3(I8,2X),4X)", advance='no') 1, 'GLOBAL', 1, 2, 1
    call bl(u, 2); call ic(u, 8, 1); call rc(u, 14, 4, 1.0d0); call ic(u, 8, 2)
    call rc(u, 14, 4, 0.5d0); call el(u)
    write(u, "(5X,I4,3X,A6,3(I8,2X),4X)", advance='no') 2, 'LOCAL ', 2, 0, 0
    call bl(u, 2); call ic(u, 8, 1); call rc(u, 14, 4, -2.0d0); call ic(u, 8, 0)
    call rc(u, 14, 4, 0.0d0); call el(u)
    write(u, "(/,5X,'NOTE: FOR GLOBAL LOADING, AXIAL ','COMPONENT IS CONSIDERED AS ','CONCENTRATED LOAD AT PILE HEAD')")
    write(u, "(/,5X,'* DATA FOR FOUNDATION STIFFNESS *',/,5X,'COMPUTED FOR EQUIVALENT CONC. LOAD AT ORIGIN',/)")
    write(u, "(/,5X,'* FOUNDATION STIFFNESS LOAD LEVELS *',/)")
    write(u, "(5X,'  NL       LOAD LEVEL')")
    write(u, "(5X,I4,4X)", advance='no') 1; call rc(u, 13, 5, dble(0.1)); call el(u)
    do i = 2, 10
      write(u, "(5X,I4,4X)", advance='no') i; call rc(u, 13, 5, log10(dble(i))); call el(u)
    end do
    call control(u, 0, 100.0d0, 0.001d0, 1.0d-5, 100, 200, 0.25d0, 0.01d0, 2, 5, .false., ' IN')
    ! Case 2: no loads, static, results at the cap only
    name = 'LIVE LOAD'; ltype = 'Special, Sp'
    write(u, "(/,/,5X,'LOAD CASE    : ',I5,/,5X,'CASE NAME    : ',A80)") 2, name
    write(u, "(5X,'LOAD TYPE    : ',A32)") ltype
    write(u, "(5X,'SCALE FACTOR : ')", advance='no'); call rc(u, 12, 4, 1.5d0); call el(u)
    call control(u, 1, 0.0d0, 0.01d0, 0.001d0, 50, 100, 1.0d0, 0.1d0, 0, 1, .false., ' IN')
    ! Case 3: loading code 2 writes neither loading line; given levels
    name = 'WIND'; ltype = 'Wind, WN'
    write(u, "(/,/,5X,'LOAD CASE    : ',I5,/,5X,'CASE NAME    : ',A80)") 3, name
    write(u, "(5X,'LOAD TYPE    : ',A32)") ltype
    write(u, "(5X,'SCALE FACTOR : ')", advance='no'); call rc(u, 12, 4, 0.5d0); call el(u)
    write(u, "(/,5X,'* CONCENTRATED LOADS *',/)")
    write(u, "(7X,' NL    VERT.LOAD    HR.LOAD Y    HR.LOAD Z','    MOMENT X     MOMENT Y     MOMENT Z ','     COORD X      COORD Y      COORD Z ')")
    write(u, "(7X,'         ',1X,A3,'         ',1X,A3,'         ',1X,A3,'        ',1X,A3,A1,A2,'      ',1X,A3,A1,A2,'      ',1X,A3,A1,A2,3('        ',1X,A2,'  '))") &
      'LBS', 'LBS', 'LBS', 'LBS', '-', 'IN', 'LBS', '-', 'IN', 'LBS', '-', 'IN', 'IN', 'IN', 'IN'
    call bl(u, 5); call ic(u, 4, 1); call bl(u, 1)
    call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, -300.0d0)
    do i = 1, 7
      call rc(u, 13, 5, 0.0d0)
    end do
    call el(u)
    write(u, "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')")
    write(u, "(/,11X,' VER.LOAD X,',A3,5X,'HOR.LOAD Y,',A3,5X,'HOR.LOAD Z,',A3)") 'LBS', 'LBS', 'LBS'
    call bl(u, 8); call rc(u, 18, 5, 0.0d0); call rc(u, 18, 5, -150.0d0); call rc(u, 18, 5, 0.0d0)
    call el(u)
    write(u, "(/,11X,' MOMENT X,',A3,A1,A2,3X,' MOMENT Y,',A3,A1,A2,3X,' MOMENT Z,',A3,A1,A2)") &
      'LBS', '-', 'IN', 'LBS', '-', 'IN', 'LBS', '-', 'IN'
    call bl(u, 8); call rc(u, 18, 5, 0.0d0); call rc(u, 18, 5, 0.0d0); call rc(u, 18, 5, 0.0d0)
    call el(u)
    write(u, "(/,5X,'* DATA FOR FOUNDATION STIFFNESS *',/,5X,'COMPUTED FOR EQUIVALENT CONC. LOAD AT ORIGIN',/)")
    write(u, "(/,5X,'* FOUNDATION STIFFNESS LOAD LEVELS *',/)")
    write(u, "(5X,'  NL       LOAD LEVEL')")
    write(u, "(5X,I4,4X)", advance='no') 1; call rc(u, 13, 5, 0.5d0); call el(u)
    write(u, "(5X,I4,4X)", advance='no') 2; call rc(u, 13, 5, 1.0d0); call el(u)
    call control(u, 2, 0.0d0, 0.01d0, 0.001d0, 50, 100, 0.5d0, 0.05d0, 1, 1, .false., ' IN')
    ! Case envelopes: print option 3 shows the "along piles" line and no interval
    write(u, "(/,/,5X,'** LOAD CASES ENVELOPES **',/)")
    call popts(u, 3, 2, .false.)
    ! Combinations
    write(u, "(/,/,/,5X,'** LOAD COMBINATIONS **',/)")
    write(u, "(/,5X,'NUMBER OF LOAD COMB. :',I5)") 2
    name = 'FACTORED DEAD AND LIVE'
    write(u, "(/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80,/,5X,'BENDING RF : ',1P,G12.5,/,5X,'SHEAR RF   : ',1P,G12.5,/)") &
      1, name, 0.9d0, 0.75d0
    write(u, "(5X,'  NL     LOAD NUMBER         LOAD NAME','                  LOAD FACTOR')")
    write(u, "(5X,I4,I10,10X,A26,5X)", advance='no') 1, 1, 'DEAD LOAD                 '
    call rc(u, 12, 5, 1.2d0); call el(u)
    write(u, "(5X,I4,I10,10X,A26,5X)", advance='no') 2, 2, 'LIVE LOAD                 '
    call rc(u, 12, 5, 1.6d0); call el(u)
    call control(u, 1, 0.0d0, 0.001d0, 1.0d-5, 100, 200, 0.25d0, 0.01d0, 2, 3, .true., ' IN')
    name = 'NO TERMS'
    write(u, "(/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80,/,5X,'BENDING RF : ',1P,G12.5,/,5X,'SHEAR RF   : ',1P,G12.5,/)") &
      2, name, 1.0d0, 1.0d0
    call control(u, 0, 10.0d0, 0.001d0, 1.0d-5, 100, 200, 0.25d0, 0.01d0, 1, 1, .true., ' IN')
    write(u, "(/,/,5X,'** LOAD COMBINATION ENVELOPES **',/)")
    call popts(u, 2, 4, .true.)
    ! Distributed load sets
    write(u, "(/,/,/,5X,'** SETS OF DISTRIBUTED LOAD **',/)")
    write(u, "(/,5X,'NUMBER OF SETS :',I5)") 2
    write(u, "(/,5X,'DIST. LOAD SET : ',I5)") 1
    write(u, "(5X,'  NL           DEPTH         LOAD ')")
    write(u, "(5X,15X,'(',A2,')',10X,'(',A3,')')") 'IN', 'LBS'
    call bl(u, 5); call ic(u, 4, 1); call bl(u, 4); call rc(u, 12, 4, 0.0d0); call bl(u, 2)
    call rc(u, 12, 4, 10.0d0); call el(u)
    call bl(u, 5); call ic(u, 4, 2); call bl(u, 4); call rc(u, 12, 4, 120.0d0); call bl(u, 2)
    call rc(u, 12, 4, 0.0d0); call el(u)
    write(u, "(/,5X,'DIST. LOAD SET : ',I5)") 2
    close(u)
  end subroutine

  subroutine section_line(u, label, v, lu)
    integer, intent(in) :: u
    character(len=*), intent(in) :: label, lu
    double precision, intent(in) :: v
    write(u, "(5X,A)", advance='no') label
    call rc(u, 13, 5, v)
    write(u, "(' ',A2)") lu
  end subroutine

  subroutine space_table_d_and_e()
    integer, parameter :: u = 13
    open(u, file='space_table_d_e.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE D *   ARRANGEMENT OF PILE GROUPS')")
    write(u, "(/,7X,'GROUP  CONNECTY CONNECTZ  PILE PROP   ','P-Y CURVE  L-S CURVE  T-R CURVE   ')")
    write(u, "(5X,I5,6X,A3,6X,A3,5X,I5,6X,I5,6X,I5,6X,I5)") 1, 'PIN', 'FIX', 1, 0, 0, 0
    ! Code 7 is analysed as an elastically restrained head
    write(u, "(5X,I5,6X,A3,6X,A3,5X,I5,6X,I5,6X,I5,6X,I5)") 2, 'RES', 'RES', 2, 1, 1, 1
    write(u, "(/,7X,'GROUP',5X,'CorX,',A2,6X,'CorY,',A2,6X,'CorZ,',A2,4X,' ALPHA,',A3,3X,'  BETA,',A3,3X,'GROUND,',A2,2X,'SPR.y,',A3,A1,A2,1X,'SPR.z,',A3,A1,A2)") &
      'IN', 'IN', 'IN', 'DEG', 'DEG', 'IN', 'LBS', '-', 'IN', 'LBS', '-', 'IN'
    call bl(u, 5); call ic(u, 5, 1); call bl(u, 4); call rc(u, 11, 5, 0.0d0)
    call rc(u, 13, 5, -24.0d0); call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, 0.0d0)
    call rc(u, 13, 5, 90.0d0); call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, 0.0d0)
    call rc(u, 13, 5, 0.0d0); call el(u)
    call bl(u, 5); call ic(u, 5, 2); call bl(u, 4); call rc(u, 11, 5, 6.0d0)
    call rc(u, 13, 5, 24.0d0); call rc(u, 13, 5, 12.0d0); call rc(u, 13, 5, 15.0d0)
    call rc(u, 13, 5, 80.0d0); call rc(u, 13, 5, -12.0d0); call rc(u, 13, 5, 1.0d6)
    call rc(u, 13, 5, 2.5d5); call el(u)

    write(u, "(/,/,/,5X,'* TABLE E *   PILE GEOMETRY AND PROPERTIES ',/,5X,'              PILE TYPE = 1 - DRIVEN PILE',/,5X,'                        = 2 - DRILLED SHAFT')")
    write(u, "(/,7X,'PROP  ',' SECTS ','  INC  ','   PILE TYPE',6X,'LENGTH,',A3,4X,'    E,',A3,A1,A2,A2,A1)") &
      ' IN', 'LBS', '/', 'IN', '**', '2'
    call bl(u, 5); call ic(u, 5, 1); call ic(u, 7, 2); call ic(u, 8, 40); call ic(u, 11, 1)
    call bl(u, 3); call rc(u, 16, 4, 480.0d0); call rc(u, 18, 4, 29.0d6); call el(u)
    call bl(u, 5); call ic(u, 5, 2); call ic(u, 7, 1); call ic(u, 8, 30); call ic(u, 11, 2)
    call bl(u, 3); call rc(u, 16, 4, 360.0d0); call rc(u, 18, 4, 3.6d6); call el(u)
    write(u, "(/,5X,'* PILE SECTIONS *')")
    write(u, "(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT',4X,'SET NLEIy',4X,'SET NLEIz')") 'IN', 'IN'
    call bl(u, 5); call ic(u, 5, 1); call ic(u, 8, 1); call bl(u, 1); call rc(u, 14, 5, 0.0d0)
    call rc(u, 15, 5, 240.0d0); call ic(u, 8, 1); call ic(u, 12, 1); call ic(u, 12, 2); call el(u)
    call bl(u, 5); call ic(u, 5, 1); call ic(u, 8, 2); call bl(u, 1); call rc(u, 14, 5, 240.0d0)
    call rc(u, 15, 5, 480.0d0); call ic(u, 8, 2); call ic(u, 12, 0); call ic(u, 12, 0); call el(u)
    call bl(u, 5); call ic(u, 5, 2); call ic(u, 8, 1); call bl(u, 1); call rc(u, 14, 5, 0.0d0)
    call rc(u, 15, 5, 360.0d0); call ic(u, 8, 3); call ic(u, 12, 1); call ic(u, 12, 1); call el(u)

    write(u, "(/,5X,'* PILE CROSS SECTIONS *')")
    write(u, "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)") 1, pad32('PIPE 24 X 0.5')
    write(u, "(5X,' CROSS SECTION TYPE  : CIRCULAR PIPE    ')")
    call section_line(u, ' EXTERNAL DIAMETER   : ', 24.0d0, 'IN')
    call section_line(u, ' INTERNAL DIAMETER   : ', 23.0d0, 'IN')
    write(u, "(5X,' SHEAR MODULUS       : ',1P,G13.5,' ',A3,A1,A2,A2,A1)") 11.2d6, 'LBS', '/', 'IN', '**', '2'
    write(u, "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)") 2, pad32('GENERAL SECTION WITH A NAME LONG')
    write(u, "(5X,' CROSS SECTION TYPE  : GENERAL SECTION  ')")
    call section_line(u, ' EQUIVALENT DIAMETER : ', 24.0d0, 'IN')
    write(u, "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)") 3, pad32('BOX 20 X 20')
    write(u, "(5X,' CROSS SECTION TYPE  : RECTANGULAR PIPE ')")
    call section_line(u, ' EQUIVALENT DIAMETER : ', 22.57d0, 'IN')
    call section_line(u, ' EXTERNAL WIDTH      : ', 20.0d0, 'IN')
    call section_line(u, ' EXTERNAL DEPTH      : ', 20.5d0, 'IN')
    call section_line(u, ' INTERNAL WIDTH      : ', 18.0d0, 'IN')
    call section_line(u, ' INTERNAL DEPTH      : ', 18.5d0, 'IN')
    write(u, "(5X,' SHEAR MODULUS       : ',1P,G13.5,' ',A3,A1,A2,A2,A1)") 11.2d6, 'LBS', '/', 'IN', '**', '2'
    write(u, "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)") 4, pad32('W14X89')
    write(u, "(5X,' CROSS SECTION TYPE  : I SECTION        ')")
    call section_line(u, ' EQUIVALENT DIAMETER : ', 14.2d0, 'IN')
    call section_line(u, ' EXTERNAL WIDTH      : ', 14.5d0, 'IN')
    call section_line(u, ' EXTERNAL DEPTH      : ', 14.17d0, 'IN')
    call section_line(u, ' FLANGE THICKNESS    : ', 0.71d0, 'IN')
    call section_line(u, ' WEB THICKNESS       : ', 0.44d0, 'IN')
    write(u, "(5X,' SHEAR MODULUS       : ',1P,G13.5,' ',A3,A1,A2,A2,A1)") 11.2d6, 'LBS', '/', 'IN', '**', '2'
    write(u, "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)") 5, pad32('HP14X117')
    write(u, "(5X,' CROSS SECTION TYPE  : H SECTION        ')")
    call section_line(u, ' EQUIVALENT DIAMETER : ', 14.21d0, 'IN')
    call section_line(u, ' EXTERNAL WIDTH      : ', 14.885d0, 'IN')
    call section_line(u, ' EXTERNAL DEPTH      : ', 14.21d0, 'IN')
    call section_line(u, ' FLANGE THICKNESS    : ', 0.805d0, 'IN')
    call section_line(u, ' WEB THICKNESS       : ', 0.806d0, 'IN')
    write(u, "(5X,' SHEAR MODULUS       : ',1P,G13.5,' ',A3,A1,A2,A2,A1)") 11.5d6, 'LBS', '/', 'IN', '**', '2'

    write(u, "(/,5X,'* PILE CROSS SECTIONS PROPERTIES *')")
    write(u, "(/,5X,'  SECT',6X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,' Iz,',A2,A2,A1,5X,' Iy,',A2,A2,A1,5X,' GJ,',A3,A1,A2,A2,A1,4X,' Mn,',A3,A1,A2,5X,' Vn,',A3)") &
      'IN', 'IN', '**', '2', 'IN', '**', '4', 'IN', '**', '4', 'LBS', '-', 'IN', '**', '2', 'LBS', '-', 'IN', 'LBS'
    call prow(u, 1, 24.0d0, 36.91d0, 2549.0d0, 2548.0d0, 5.7d10, 1.5d7, 5.0d5)
    call prow(u, 2, 24.0d0, 452.4d0, 16286.0d0, 16286.0d0, 0.0d0, 0.0d0, 0.0d0)
    call prow(u, 3, 22.57d0, 76.0d0, 4585.0d0, 4585.0d0, 1.0d11, 2.0d7, 6.0d5)
    call prow(u, 4, 14.2d0, 26.1d0, 1110.0d0, 362.0d0, 4.3d7, 5.0d6, 2.5d5)
    call prow(u, 5, 14.21d0, 34.4d0, 1220.0d0, 443.0d0, 1.1d8, 6.4d6, 3.0d5)
    close(u)
  end subroutine

  subroutine prow(u, i, d, a, iz, iy, gj, mn, vn)
    integer, intent(in) :: u, i
    double precision, intent(in) :: d, a, iz, iy, gj, mn, vn
    call bl(u, 5); call ic(u, 5, i); call bl(u, 1)
    call rc(u, 14, 5, d); call rc(u, 14, 5, a); call rc(u, 14, 5, iz); call rc(u, 14, 5, iy)
    call bl(u, 2); call rc(u, 14, 5, gj); call rc(u, 14, 5, mn); call rc(u, 14, 5, vn); call el(u)
  end subroutine

  ! A parameter line of Table F; unit: 1 unit weight, 2 stress, 3 degrees, 4 none, 5 percent.
  subroutine fline(u, label, unit, top, bot)
    integer, intent(in) :: u, unit
    character(len=*), intent(in) :: label
    double precision, intent(in) :: top, bot
    write(u, "(8X,A)", advance='no') label
    select case (unit)
    case (1)
      write(u, "('(',A3,A1,A2,A2,A1,') ')", advance='no') 'LBS', '/', 'IN', '**', '3  '
    case (2)
      write(u, "('(',A3,A1,A2,A2,A1,') ')", advance='no') 'LBS', '/', 'IN', '**', '2'
    case (3)
      write(u, "(2X,'(DEGREES) ')", advance='no')
    case (4)
      write(u, "(8X,'    ')", advance='no')
    case (5)
      write(u, "(8X,'(%) ')", advance='no')
    end select
    call rc(u, 14, 5, top); call bl(u, 4); call rc(u, 14, 5, bot); call el(u)
  end subroutine

  ! Table F of twelve layers, one per soil type 1 to 12. Layer t has its values set from t so
  ! that every line shows which value it took:
  !   top(v) = t + v/10 (v = 1..9), bottom(v) = 2 top(v); friction angles 20 + t and 25 + t
  !   degrees (held in radians).
  subroutine table_f()
    integer, parameter :: u = 14
    integer :: t
    double precision :: top(9), bot(9), xt, xb
    character(len=64) :: kind
    open(u, file='table_f.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE F *   SOIL DATA')")
    write(u, "(/,/,5X,'SOILS INFORMATION')")
    write(u, "(/,8X,' GROUND SURFACE          =')", advance='no')
    call rc(u, 13, 5, 12.0d0)
    write(u, "(' ',A3)") ' IN'
    write(u, "(/,9X,I2,' LAYER(S) OF SOIL')") 12
    do t = 1, 12
      xt = 12.0d0 * t; xb = 12.0d0 * (t + 1)
      call layer_values(t, top, bot)
      write(u, "(/,9X,'LAYER',I3)") t
      select case (t)
      case (1); kind = 'THE SOIL IS A SOFT CLAY'
      case (2); kind = 'THE SOIL IS A STIFF CLAY BELOW THE WATER TABLE'
      case (3); kind = 'THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE'
      case (4); kind = 'THE SOIL IS A SAND'
      case (5); kind = 'THE SOIL-RESISTANCE CURVES SPECIFIED BY THE USER'
      case (6); kind = 'THE LAYER IS A VUGGY LIMESTONE'
      case (7); kind = 'THE SOIL IS A SILT'
      case (8); kind = 'THE SOIL IS A SAND USING API CRITERIA'
      case (9); kind = 'THE LAYER IS A WEAK ROCK'
      case (11); kind = 'THE SOIL IS A LIQUEFIED SAND'
      end select
      if (t == 10) then
        write(u, "(9X,'THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE',' USING INITIAL K VALUE')")
      else if (t <= 11) then
        write(u, "(9X,A)") trim(kind)
      end if
      write(u, "(9X,'                              ',15X,' TOP OF LAYER    BOTTOM OF LAYER ')")
      write(u, "(8X,' X COORDINATE                  ')", advance='no')
      write(u, "(7X,'(',A2,') ')", advance='no') 'IN'
      call rc(u, 14, 5, xt); call bl(u, 4); call rc(u, 14, 5, xb); call el(u)
      call fline(u, ' EFFECTIVE UNIT WEIGHT         ', 1, top(1), bot(1))
      if (any(t == [1, 2, 3, 7, 10])) call fline(u, ' UNDRAINED COHESION, C         ', 2, top(2), bot(2))
      if (any(t == [6, 9])) call fline(u, ' UNIAXIAL COMPRESSIVE STRENGTH ', 2, top(2), bot(2))
      if (any(t == [4, 7, 8])) call fline(u, ' FRICTION ANGLE                ', 3, 20.0d0 + t, 25.0d0 + t)
      if (any(t == [2, 4, 7, 8, 10])) call fline(u, ' P-Y SUBGRADE MODULUS          ', 1, top(4), bot(4))
      if (t == 9) call fline(u, ' YOUNG MODULUS,ER              ', 2, top(5), bot(5))
      if (any(t == [1, 2, 3, 7, 10])) call fline(u, ' STRAIN AT 50% STRESS          ', 4, top(6), bot(6))
      if (t == 9) then
        call fline(u, ' KRM                           ', 4, top(6), bot(6))
        call fline(u, ' RQD                           ', 5, top(7), bot(7))
      end if
      call fline(u, ' ULTIMATE UNIT SIDE FRICTION   ', 2, top(8), bot(8))
      call fline(u, ' ULTIMATE UNIT TIP RESISTANCE  ', 2, top(9), bot(9))
    end do
    write(u, "(/,5X,'  Note :  Default values will be generated for ',/,5X,'          ULTIMATE UNIT SIDE FRICTION  and ','ULTIMATE UNIT TIP RESISTANCE ',/,5X,'          when input values are 0.')")
    close(u)
    open(u, file='table_f_no_layers.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE F *   SOIL DATA')")
    write(u, "(/,5X,'  NO SOIL LAYERS DEFINED')")
    close(u)
    ! A profile of three layers counts them in one digit.
    open(u, file='table_f_three_layers_head.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE F *   SOIL DATA')")
    write(u, "(/,/,5X,'SOILS INFORMATION')")
    write(u, "(/,8X,' GROUND SURFACE          =')", advance='no')
    call rc(u, 13, 5, -3.5d0)
    write(u, "(' ',A3)") ' IN'
    write(u, "(/,9X,I1,' LAYER(S) OF SOIL')") 3
    close(u)
  end subroutine

  subroutine layer_values(t, top, bot)
    integer, intent(in) :: t
    double precision, intent(out) :: top(9), bot(9)
    integer :: v
    do v = 1, 9
      top(v) = t + v / 10.0d0
      bot(v) = 2.0d0 * top(v)
    end do
  end subroutine

  subroutine space_curves()
    integer, parameter :: u = 15, p = 16
    integer :: i
    ! p-y print requests
    open(u, file='space_py_requests.txt', status='replace')
    write(u, "(/,/,5X,'* DATA TO PRINT GENERATED P-Y CURVES *')")
    write(u, "(/,5X,' NUMBER OF CURVES TO PRINT : ',I5)") 2
    write(u, "(/,5X,'  CURVE NUMBER  ','   PILE GROUP   ','      DEPTH (',A2,')   ')") 'IN'
    call bl(u, 5); call ic(u, 8, 1); call bl(u, 8); call ic(u, 8, 1); call bl(u, 10)
    call rc(u, 14, 5, 24.0d0); call el(u)
    call bl(u, 5); call ic(u, 8, 2); call bl(u, 8); call ic(u, 8, 2); call bl(u, 10)
    call rc(u, 14, 5, 60.5d0); call el(u)
    close(u)
    ! Table G
    open(u, file='space_table_g.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE G *   INPUT P-Y CURVES')")
    write(u, "(/,7X,'NUM OF SETS :',I3)") 1
    write(u, "(/,/,7X,'SET',I3,10X,'NUM OF CURVES',I3,/)") 1, 2
    write(u, "(/,8X,'CURVE')", advance='no'); call ic(u, 8, 1); call bl(u, 6)
    write(u, "('DISTANCE FROM ORIGIN (X-COORD.)')", advance='no'); call bl(u, 3)
    call rc(u, 10, 5, 12.0d0); write(u, "(A3)") ' IN'; call el(u)
    write(u, "(12X,'POINT',13X,'P',A4,17X,'Y',A3)") ' LBS', ' IN'
    call pt(u, 1, 0.0d0, 0.0d0, .false.); call pt(u, 2, 150.0d0, 0.5d0, .false.)
    write(u, "(/,8X,'CURVE')", advance='no'); call ic(u, 8, 2); call bl(u, 6)
    write(u, "('DISTANCE FROM ORIGIN (X-COORD.)')", advance='no'); call bl(u, 3)
    call rc(u, 10, 5, 48.0d0); write(u, "(A3)") ' IN'; call el(u)
    write(u, "(12X,'POINT',13X,'P',A4,17X,'Y',A3)") ' LBS', ' IN'
    call pt(u, 1, 0.0d0, 0.0d0, .false.); call pt(u, 2, 300.0d0, 0.2d0, .false.)
    call pt(u, 3, 450.0d0, 1.0d0, .false.)
    close(u)
    ! Table H: one user curve and the generated curve of property 1
    open(u, file='space_table_h.txt', status='replace')
    open(p, file='space_table_h_plot.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE H *   AXIAL LOAD VS SETTLEMENT ')")
    write(u, "(/,5X,'USER DEFINED LOAD-SETTLEMENT CURVE',$)")
    write(u, "(/,7X,'NUM OF CURVES',I3)") 1
    write(u, "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)") 1, 3
    write(u, "(12X,'POINT',8X,'AXIAL LOAD,',A3,7X,'SETTLEMENT,',A3)") 'LBS', ' IN'
    call pt(u, 1, -100.0d0, -0.2d0, .false.); call pt(u, 2, 0.0d0, 0.0d0, .false.)
    call pt(u, 3, 300.0d0, 0.4d0, .false.)
    write(u, "(/,5X,'LOAD-SETTLEMENT CURVES',' GENERATED INTERNALLY ')")
    write(u, "(/,7X,'NUM OF CURVES',I3)") 1
    write(p, "(5X,'* LOAD-SETTLEMENT CURVES *')")
    write(p, "(5X,I5)") 1
    write(u, "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)") 1, 19
    write(u, "(12X,'POINT',8X,'AXIAL LOAD,',A3,7X,'SETTLEMENT,',A3)") 'LBS', ' IN'
    do i = 1, 19
      call pt(u, i, (i - 10) * 1000.5d0, (i - 10) * 0.01d0, .false.)
    end do
    write(p, "(5X,3I5)") 1, 1, 19
    do i = 1, 19
      call pt(p, i, (i - 10) * 1000.5d0, (i - 10) * 0.01d0, .true.)
    end do
    close(u); close(p)
    ! Table I: one user curve and generated curves of properties 2 and 3
    open(u, file='space_table_i.txt', status='replace')
    open(p, file='space_table_i_plot.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE I *   TORS. MOM. VS ANGLE ROT. ')")
    write(u, "(/,5X,'USER DEFINED TORQUE-ROTATION CURVE',$)")
    write(u, "(/,7X,'NUM OF CURVES',I3)") 1
    write(u, "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)") 1, 2
    write(u, "(12X,'POINT',8X,'TORS.MOMEN,',A3,A1,A2,5X,'ROT. ANGLE,','Rad.')") 'LBS', '-', 'IN'
    call pt(u, 1, 0.0d0, 0.0d0, .false.); call pt(u, 2, 5000.0d0, 0.01d0, .false.)
    write(u, "(/,5X,'TORQUE-ROTATION CURVES',' GENERATED INTERNALLY ')")
    write(u, "(/,7X,'NUM OF CURVES',I3)") 2
    write(p, "(5X,'* TORQUE-ROTATION CURVES *')")
    write(p, "(5X,I5)") 2
    write(u, "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)") 2, 3
    write(u, "(12X,'POINT',8X,'TORS.MOMEN,',A3,A1,A2,5X,'ROT. ANGLE,','Rad.')") 'LBS', '-', 'IN'
    call pt(u, 1, -250.0d0, -0.001d0, .false.); call pt(u, 2, 0.0d0, 0.0d0, .false.)
    call pt(u, 3, 250.0d0, 0.001d0, .false.)
    write(p, "(5X,3I5)") 1, 2, 3
    call pt(p, 1, -250.0d0, -0.001d0, .true.); call pt(p, 2, 0.0d0, 0.0d0, .true.)
    call pt(p, 3, 250.0d0, 0.001d0, .true.)
    write(u, "(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)") 3, 1
    write(u, "(12X,'POINT',8X,'TORS.MOMEN,',A3,A1,A2,5X,'ROT. ANGLE,','Rad.')") 'LBS', '-', 'IN'
    call pt(u, 1, 1.25d7, 3.0d-6, .false.)
    write(p, "(5X,3I5)") 2, 3, 1
    call pt(p, 1, 1.25d7, 3.0d-6, .true.)
    close(u); close(p)
    ! Table J
    open(u, file='space_table_j.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE J *   MOMENT CURVATURE SETS    ')")
    write(u, "(/,/,5X,'  USER DEFINED MOMENT CURVATURE')")
    write(u, "(/,7X,'NUM OF SETS :',I3)") 1
    write(u, "(/,/,7X,'CURVE SET',I3,10X,'NUM OF CURVES',I3,/)") 1, 2
    write(u, "(/,8X,'CURVE',I3,6X,'        AXIAL LOAD ',3X,E10.3,A4,/)") 1, 0.0d0, ' LBS'
    write(u, "(12X,'POINT',9X,'MOMENT',13X,'CURVATURE',/,12X,'     ',8X,A4,'-',A2,13X,'RADIAN/',A2)") ' LBS', 'IN', 'IN'
    call pt(u, 1, 0.0d0, 0.0d0, .false.); call pt(u, 2, 1.0d6, 0.0002d0, .false.)
    write(u, "(/,8X,'CURVE',I3,6X,'        AXIAL LOAD ',3X,E10.3,A4,/)") 2, 250000.0d0, ' LBS'
    write(u, "(12X,'POINT',9X,'MOMENT',13X,'CURVATURE',/,12X,'     ',8X,A4,'-',A2,13X,'RADIAN/',A2)") ' LBS', 'IN', 'IN'
    call pt(u, 1, 0.0d0, 0.0d0, .false.); call pt(u, 2, 1.2d6, 0.0003d0, .false.)
    call pt(u, 3, 1.5d6, 0.002d0, .false.)
    close(u)
  end subroutine

  ! Table K in its space forms; the factors are those set in the test.
  subroutine tables_k()
    integer, parameter :: u = 17
    open(u, file='space_table_k_computed.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE K *   REDUCTION FACTORS        ')")
    write(u, "(/,7X,'PILE DIAMETER = ',F10.3,1X,A3)") 24.0d0, ' IN'
    write(u, "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',/,7X,'ESTIMATED ASSUMING MOVEMENT IN',1X,'THE DIRECTION OF Y-FORCE ',A3,/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)") '(+)'
    call krow(u, 1, 0.7654d0, 1.0d0); call krow(u, 2, 0.8765d0, 1.0d0)
    write(u, "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',/,7X,'ESTIMATED ASSUMING MOVEMENT IN',1X,'THE DIRECTION OF Z-FORCE ',A3,/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)") '(-)'
    call krow(u, 1, 0.5d0, 1.0d0); call krow(u, 2, 0.05d0, 1.0d0)
    close(u)
    open(u, file='space_table_k_user.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE K *   REDUCTION FACTORS        ')")
    write(u, "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)")
    call krow(u, 1, 0.85d0, 1.1d0); call krow(u, 2, 0.9d0, 1.2d0)
    write(u, "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)")
    call krow(u, 1, 0.7d0, 1.3d0); call krow(u, 2, 0.75d0, 1.0d0)
    close(u)
    open(u, file='combined_factors.txt', status='replace')
    write(u, "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE',1X,'GROUPS, COMBINED Y AND Z DIRECTIONS',/,7X,'ESTIMATED USING MOVEMENT IN',1X,'THE DIRECTION OF PILE CAP DISPLACEMENTS',/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)")
    call krow(u, 1, 0.6d0, 1.0d0); call krow(u, 2, 0.8d0, 0.9d0)
    close(u)
  end subroutine

  ! Fixture B: a plane bent of two rows in SI units.
  subroutine plane_tables()
    integer, parameter :: u = 18
    integer :: i
    character(len=80) :: title, name
    double precision :: pi
    pi = 2.0d0 * asin(1.0d0)
    title = 'ECHO FIXTURE B: PLANE BENT'
    open(u, file='plane_tables.txt', status='replace')
    write(u, "(/,/)")
    write(u, "(/,/,/,16X,'*****',5X,'INPUT INFORMATION',5X,'*****')")
    write(u, "(/,/,5X,20A4)") (title(4*i-3:4*i), i = 1, 20)
    write(u, "(/,5X,'ANALYSIS TYPE = ',I1,'D ANALYSIS',5X)") 2
    write(u, "(/,5X,'UNITS SYSTEM  = ',A4)") 'METR'
    write(u, "(/,/,/,5X,'* TABLE B *  PILE CAP OPTIONS')")
    write(u, "(/,5X,'LENGTH,YY    ( ',A2,' ) = ',1P,G12.4,'   ',/,5X,'WIDTH, ZZ    ( ',A2,' ) = ',G12.4,'   ',/,5X,'THICKNESS,XX ( ',A2,' ) = ',G12.4)") &
      ' M', 2.0d0, ' M', 0.0d0, ' M', 0.0d0
    write(u, "(/,5X,'* PILE CAP DIMENSIONS ARE NOT CONSIDERED',/,5X,'  FOR THE PILE GROUP ANALYSIS ',/)")
    write(u, "(/,/,/,5X,'* TABLE C *  LOAD AND CONTROL PARAMETERS')")
    write(u, "(/,/,5X,'** LOAD CASES **',/)")
    write(u, "(/,5X,'NUMBER OF LOAD CASES :',I5)") 1
    name = 'LATERAL'
    write(u, "(/,/,5X,'LOAD CASE    : ',I5,/,5X,'CASE NAME    : ',A80)") 1, name
    write(u, "(5X,'LOAD TYPE    : ',A32)") pad32('Live, LL')
    write(u, "(5X,'SCALE FACTOR : ')", advance='no'); call rc(u, 12, 4, 1.0d0); call el(u)
    write(u, "(/,5X,'* CONCENTRATED LOADS *',/)")
    write(u, "(5X,'  NL     VERT.LOAD     HOR.LOAD      MOMENT','      COORD X      COORD Y')")
    write(u, "(6X,'          ',1X,A3,'       ',3X,A3,7X,2X,A3,A1,A2,'    ','    ',2X,A2,10X,A2)") &
      ' KN', ' KN', ' KN', '-', ' M', ' M', ' M'
    call bl(u, 5); call ic(u, 4, 1); call bl(u, 1)
    call rc(u, 13, 5, 500.0d0); call rc(u, 13, 5, 40.0d0); call rc(u, 13, 5, 15.0d0)
    call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, 1.5d0); call el(u)
    write(u, "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')")
    write(u, "(/,13X,' VER.LOAD X,',A3,3X,' HOR.LOAD Y,',A3,3X,' MOMENT,',A3,A1,A2)") ' KN', ' KN', ' KN', '-', ' M'
    call bl(u, 8); call rc(u, 18, 5, 500.0d0); call rc(u, 18, 5, 40.0d0)
    call rc(u, 18, 5, -735.0d0); call el(u)
    write(u, "(/,5X,'* DISTRIBUTED LOADS *',/)")
    write(u, "(5X,'  NL    AXIS    INI_PILE  END_PILE','  INC_PILE    SET_Y ','   FACTOR_Y')")
    write(u, "(5X,I4,3X,A6,3(I8,2X),4X)", advance='no') 1, 'LOCAL ', 1, 2, 1
    call bl(u, 2); call ic(u, 8, 1); call rc(u, 14, 4, 2.0d0); call el(u)
    call control(u, 1, 0.0d0, 0.001d0, 1.0d-4, 100, 100, 0.5d0, 0.05d0, 1, 1, .false., '  M')
    ! Table D
    write(u, "(/,/,/,5X,'* TABLE D *   ARRANGEMENT OF PILE GROUPS')")
    write(u, "(/,7X,'GROUP   CONNECT   NO OF PILE   PILE PROP ','   P-Y CURVE    L-S CURVE')")
    write(u, "(5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,8X,I5)") 1, 'FIX', 3, 1, 0, 0
    write(u, "(5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,8X,I5)") 2, 'RES', 4, 1, 0, 0
    write(u, "(/,7X,'GROUP',10X,'VERT,',A2,7X,'HOR,',A2,4X,'SLOPE,',A2,A1,A2,3X,'GROUND,',A2,2X,'SPRING,',A3,A1,A2)") &
      ' M', ' M', ' M', '/', ' M', ' M', ' KN', '-', ' M'
    call bl(u, 5); call ic(u, 5, 1); call bl(u, 8)
    call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, -1.5d0); call rc(u, 13, 5, tan(10.0d0 * pi / 180.0d0))
    call rc(u, 13, 5, 0.5d0); call rc(u, 13, 5, 0.0d0); call el(u)
    call bl(u, 5); call ic(u, 5, 2); call bl(u, 8)
    call rc(u, 13, 5, 0.2d0); call rc(u, 13, 5, 1.5d0); call rc(u, 13, 5, tan(-5.0d0 * pi / 180.0d0))
    call rc(u, 13, 5, 0.0d0); call rc(u, 13, 5, 5000.0d0); call el(u)
    ! Table E
    write(u, "(/,/,/,5X,'* TABLE E *   PILE GEOMETRY AND PROPERTIES ',/,5X,'              PILE TYPE = 1 - DRIVEN PILE',/,5X,'                        = 2 - DRILLED SHAFT')")
    write(u, "(/,7X,'PROP  ',' SECTS ','  INC  ','   PILE TYPE',6X,'LENGTH,',A3,4X,'    E,',A3,A1,A2,A2,A1)") &
      '  M', ' KN', '/', ' M', '**', '2'
    call bl(u, 5); call ic(u, 5, 1); call ic(u, 7, 1); call ic(u, 8, 20); call ic(u, 11, 2)
    call bl(u, 3); call rc(u, 16, 4, 15.0d0); call rc(u, 18, 4, 2.5d7); call el(u)
    write(u, "(/,5X,'* PILE SECTIONS *')")
    write(u, "(/,7X,'PROP    ','SECT',6X,'FROM,',A2,9X,'TO,',A2,4X,'CROSS SECT',4X,'SET_NLEI')") ' M', ' M'
    call bl(u, 5); call ic(u, 5, 1); call ic(u, 8, 1); call bl(u, 1); call rc(u, 14, 5, 0.0d0)
    call rc(u, 15, 5, 15.0d0); call ic(u, 8, 1); call ic(u, 12, 1); call el(u)
    write(u, "(/,5X,'* PILE CROSS SECTIONS *')")
    write(u, "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)") 1, pad32('DRILLED SHAFT 0.9 M')
    write(u, "(5X,' CROSS SECTION TYPE  : CIRCULAR PIPE    ')")
    call section_line(u, ' EXTERNAL DIAMETER   : ', 0.9d0, ' M')
    call section_line(u, ' INTERNAL DIAMETER   : ', 0.0d0, ' M')
    write(u, "(/,5X,'* PILE CROSS SECTIONS PROPERTIES *')")
    write(u, "(/,5X,'  SECT',6X,'DIAM,',A2,5X,'AREA,',A2,A2,A1,4X,'  I,',A2,A2,A1,4X,' Mn,',A3,A1,A2,5X,' Vn,',A3)") &
      ' M', ' M', '**', '2', ' M', '**', '4', ' KN', '-', ' M', ' KN'
    call bl(u, 5); call ic(u, 5, 1); call bl(u, 1)
    call rc(u, 14, 5, 0.9d0); call rc(u, 14, 5, 0.636d0); call rc(u, 14, 5, 0.0322d0)
    call rc(u, 14, 5, 1200.0d0); call rc(u, 14, 5, 800.0d0); call el(u)
    ! Table K, computed factors
    write(u, "(/,/,/,5X,'* TABLE K *   REDUCTION FACTORS        ')")
    write(u, "(/,7X,'PILE DIAMETER = ',F10.3,1X,A3)") 0.9d0, '  M'
    write(u, "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)")
    call krow(u, 1, 0.62d0, 1.0d0); call krow(u, 2, 0.71d0, 1.0d0)
    close(u)
  end subroutine
  ! Table K of a plane analysis with the factors given per row: no pile diameter line.
  subroutine plane_table_k_user()
    integer, parameter :: u = 19
    open(u, file='plane_table_k_user.txt', status='replace')
    write(u, "(/,/,/,5X,'* TABLE K *   REDUCTION FACTORS        ')")
    write(u, "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)")
    call krow(u, 1, 0.8d0, 1.0d0); call krow(u, 2, 0.65d0, 1.25d0)
    close(u)
  end subroutine
end program echo_tables
