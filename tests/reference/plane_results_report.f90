! Reference output of the results report writers of a plane analysis for the fixtures of
! tests/report/plane_report_layout_test.cpp: the plane Table L in both forms, the Table M
! headings, the row sections of the print pass and of the envelope reports, the plane records of
! the pile results work file, the plane extreme tables and the envelope reports, for a bent of two
! rows. Every line is written here with its report layout executed by gfortran and the cell
! writers written out below; the extremes, the envelopes and the tables read back from the work
! file are worked out here independently. make_plane_results_fixtures.sh runs it and keeps its
! files as fixtures. The fixture values (module fixture) must match
! tests/report/plane_report_fixture.h.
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
      write(u, f, advance='no') 0.0d0
      return
    end if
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
    write(u, f, advance='no') v
  end subroutine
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
  subroutine tx(u, s)
    integer, intent(in) :: u
    character(len=*), intent(in) :: s
    write(u, '(A)', advance='no') s
  end subroutine
  subroutine el(u)
    integer, intent(in) :: u
    write(u, '(A)') ' '
  end subroutine
end module cells

! The fixture: two rows (4 increments over 240, 3 increments over 150), node values by formula.
module fixture
  implicit none
  integer, parameter :: nrow = 2
  integer, parameter :: ninc(2) = (/4, 3/)
  double precision, parameter :: plen(2) = (/240d0, 150d0/)
  double precision, parameter :: base(8) = (/0.5d0, 1.5d5, 1200d0, 15.5d0, 2500d0, 3.0d10, &
      0.35d0, 0.125d0/)
  double precision, parameter :: pat(0:4) = (/1.0d0, -0.5d0, 1.0d0, -2.0d0, 0.75d0/)
  double precision, parameter :: tb(7) = (/0.012d0, -0.034d0, 2.3d-4, 1.5d5, -2.5d3, -4.5d4, &
      1.25d3/)
  double precision, parameter :: capload(3) = (/1.0d5, -2.5d4, -1.2d6/)
  double precision, parameter :: capdisp(3) = (/0.0123d0, -0.456d0, 3.25d-3/)
  character(len=2) :: lu
  character(len=3) :: fu3
  character(len=4) :: fu4
  character(len=3), parameter :: ru = 'RAD'
contains
  subroutine set_units(code)
    integer, intent(in) :: code
    if (code == 1) then
      lu = 'IN'; fu3 = 'LBS'; fu4 = ' LBS'
    else
      lu = ' M'; fu3 = ' KN'; fu4 = '  KN'
    end if
  end subroutine

  ! Item i (1..8) at node k of row g in analysis a.
  double precision function nodev(a, g, k, i)
    integer, intent(in) :: a, g, k, i
    double precision :: v
    if (i == 6) then
      v = base(i)
    else
      v = base(i) * pat(mod(k + i + g, 5))
    end if
    if (k == ninc(g) .and. i == 2) v = 0.0d0
    if (k == ninc(g) .and. i == 3) v = -4.0d-15
    if (g == 2 .and. k == 0 .and. i == 1) v = 0.0d0
    if (a == 2) then
      if (i <= 5) then
        v = v * (-0.5d0)
      else if (i == 6) then
        v = v * 0.5d0
      else
        v = v * 1.5d0
      end if
    end if
    nodev = v
  end function

  ! Head value j (1..7: three displacements, three forces, the stress) of row g in analysis a.
  double precision function topv(a, g, j, local)
    integer, intent(in) :: a, g, j
    logical, intent(in) :: local
    double precision :: v
    if (local) then
      if (j == 1) then
        v = tb(j)
      else if (g == 1) then
        v = tb(j) * (-0.5d0)
      else
        v = tb(j) * 2.0d0
      end if
    else
      if (j == 3 .or. j == 7) then
        v = tb(j)
      else if (g == 1) then
        v = tb(j) * 1.25d0
      else
        v = tb(j) * 0.75d0
      end if
    end if
    if (a == 2) then
      if (j == 7) then
        v = v * 2.0d0
      else
        v = v * (-0.5d0)
      end if
    end if
    topv = v
  end function

  subroutine cap_values(a, load, disp)
    integer, intent(in) :: a
    double precision, intent(out) :: load(3), disp(3)
    load = capload
    disp = capdisp
    if (a == 2) then
      load = load * (-0.5d0)
      load(1) = capload(1) * 2.0d0
      disp = disp * (-0.5d0)
    end if
  end subroutine
end module fixture

module writers
  use cells
  use fixture
  implicit none
  integer, parameter :: urep = 21, usum = 22, ures = 23, urun = 24, usta = 25, uwrk = 26
  character(len=64) :: workname
  ! Envelopes: head values (7 global, 7 local), nodes (8 items), cap.
  double precision :: etmin(14, nrow), etmax(14, nrow)
  double precision :: enmin(8, 0:100, nrow), enmax(8, 0:100, nrow)
  double precision :: eload(3, 2), edisp(3, 2)
contains
  subroutine cap_lines(u, margin, envelope, load, disp)
    integer, intent(in) :: u, margin
    logical, intent(in) :: envelope
    double precision, intent(in) :: load(3), disp(3)
    integer :: i
    write(u, "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
    write(u, "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')")
    write(u, "(/,13X,'VERT. LOAD,',A4,4X,'HORI. LOAD,',A4,4X,'MOMENT,',A2,A1,A3)") &
      fu4, fu4, lu, '-', fu3
    call bl(u, margin)
    do i = 1, 3
      call rc(u, 18, 5, load(i))
    end do
    call el(u)
    write(u, "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')")
    if (envelope) then
      write(u, "(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,4X,'ROTATION,',A3)") lu, lu, ru
    else
      write(u, "(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,5X,'ROTATION,',A3)") lu, lu, ru
    end if
    call bl(u, margin)
    do i = 1, 3
      call rc(u, 18, 5, disp(i))
    end do
    call el(u)
  end subroutine

  subroutine cap_table(load, disp, envelope)
    double precision, intent(in) :: load(3), disp(3)
    logical, intent(in) :: envelope
    integer :: i, margin
    margin = 10
    if (envelope) margin = 8
    call cap_lines(urep, margin, envelope, load, disp)
    call cap_lines(usum, margin, envelope, load, disp)
    write(ures, "(5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
    write(ures, "('* EQUIVALENT CONC. LOAD AT ORIGIN *')")
    do i = 1, 3
      call rc(ures, 18, 8, load(i)); call bl(ures, 5)
    end do
    call el(ures)
    write(ures, "('* DISPLACEMENT OF PILE CAP AT ORIGIN *')")
    do i = 1, 3
      call rc(ures, 18, 8, disp(i)); call bl(ures, 5)
    end do
    call el(ures)
  end subroutine

  subroutine table_m(popt, always)
    integer, intent(in) :: popt
    logical, intent(in) :: always
    if (always .or. popt /= 0) then
      write(urep, "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
      write(usum, "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
    end if
    write(ures, "('* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
  end subroutine

  integer function pstep(pint, n)
    integer, intent(in) :: pint, n
    if (pint <= 0) then
      pstep = 0
    else
      pstep = min(pint, n)
    end if
  end function

  subroutine along_heading(comb)
    logical, intent(in) :: comb
    if (comb) then
      write(urep, "(/,9X,'  X   ',5X,'DEFLECTION',4X,'MOMENT',6X,'SHEAR',7X,' SOIL   ',4X,'TOTAL',5X,'FLEXURAL',1X,/,56X,'REACTION',6X,'STRESS',4X,'RIGIDITY',3X,'BEND. D/C     SHEAR D/C',/,10X,A2,12X,A2,8X,A3,A1,A2,7X,A3,8X,A3,A1,A2,4X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,8X,'******',5X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********')") &
        lu, lu, fu3, '-', lu, fu3, fu3, '/', lu, fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2'
    else
      write(urep, "(/,9X,'X',2X,'DEFLECTION',4X,'MOMENT',5X,'SHEAR',5X,' SOIL   ',4X,'TOTAL',4X,'FLEXURAL',1X,/,46X,'REACTION',5X,'STRESS',3X,'RIGIDITY',/,8X,A2,6X,A2,8X,A3,A1,A2,6X,A3,6X,A3,A1,A2,4X,A3,A1,A2,A2,A1,2X,A3,A1,A2,A2,A1,/,6X,'*****',1X,'**********',1X,'**********',1X,'**********',1X,'**********',1X,'**********',1X,'**********')") &
        lu, lu, fu3, '-', lu, fu3, fu3, '/', lu, fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2'
    end if
  end subroutine

  subroutine top_block(v, local)
    double precision, intent(in) :: v(7)
    logical, intent(in) :: local
    integer :: i
    if (local) then
      write(urep, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)")
    else
      write(urep, "(/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)")
    end if
    write(urep, "(8X,'XDISPL,',A2,3X,'YDISPL,',A2,5X,'SLOPE',5X,'AXIAL,',A3,4X,'LAT,',A3,4X,'BM,',A3,A1,A2,3X,'STRESS,',A3,A1,A2,A2,A1,/)") &
      lu, lu, fu3, fu3, fu3, '-', lu, fu3, '/', lu, '**', '2'
    call bl(urep, 6)
    do i = 1, 6
      call rc(urep, 12, 4, v(i))
    end do
    call bl(urep, 4)
    call rc(urep, 12, 4, v(7))
    call el(urep)
  end subroutine

  subroutine top_data(v, envelope)
    double precision, intent(in) :: v(7)
    logical, intent(in) :: envelope
    integer :: i
    if (.not. envelope) then
      call bl(ures, 3)
      do i = 1, 7
        call rc(ures, 17, 8, v(i))
      end do
    else
      call bl(ures, 5)
      do i = 1, 3
        call rc(ures, 15, 8, v(i)); call bl(ures, 2)
      end do
      call bl(ures, 5)
      do i = 4, 6
        call rc(ures, 15, 8, v(i)); call bl(ures, 2)
      end do
      call rc(ures, 15, 8, v(7))
    end if
    call el(ures)
  end subroutine

  ! The section of row g: report per print option, results data, work file records 1 to 4.
  subroutine row_section(g, h, n, gtop, ltop, nodes, envelope, popt, pint, comb)
    integer, intent(in) :: g, n, popt, pint
    double precision, intent(in) :: h, gtop(7), ltop(7), nodes(8, 0:n)
    logical, intent(in) :: envelope, comb
    integer :: k, i, step, items
    items = 6
    if (comb) items = 8
    if (popt >= 1) then
      if (envelope) then
        write(urep, "(/,/,7X,'* PILE GROUP *',I6)") g
        write(urep, "(/,/,8X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)")
      else
        write(urep, "(/,/,7X,'* PILE GROUP *',I3)") g
        write(urep, "(/,/,7X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)")
      end if
      call top_block(gtop, .false.)
      call top_block(ltop, .true.)
    end if
    write(ures, "('* PILE GROUP *',I6)") g
    write(ures, "(7X,'* PILE TOP DISP. AND REACT. GLOBAL')")
    call top_data(gtop, envelope)
    write(ures, "(7X,'* PILE TOP DISP. AND REACT. LOCAL')")
    call top_data(ltop, envelope)
    write(uwrk, "(5X,I6,6X,1P,3(G12.5,2X))") g, gtop(1:3)
    write(uwrk, "(5X,I6,6X,1P,3(G12.5,2X),G12.5)") g, gtop(4:7)
    write(uwrk, "(5X,I6,6X,1P,3(G12.5,2X))") g, ltop(1:3)
    write(uwrk, "(5X,I6,6X,1P,3(G12.5,2X),G12.5)") g, ltop(4:7)
    if (envelope) then
      write(ures, "(8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')")
    else
      write(ures, "(7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')")
    end if
    do k = 0, n
      call bl(ures, 5)
      call rc(ures, 13, 8, k * h)
      call bl(ures, 4)
      do i = 1, items
        call rc(ures, 16, 8, nodes(i, k))
      end do
      call el(ures)
    end do
    if (popt >= 2) then
      if (envelope) then
        write(urep, "(/,/,8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)")
      else
        write(urep, "(/,/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)")
      end if
      call along_heading(comb)
      step = pstep(pint, n)
      k = 0
      do
        call bl(urep, 5)
        call rc(urep, 9, 4, k * h)
        call bl(urep, 4)
        do i = 1, items
          call rc(urep, 12, 4, nodes(i, k))
        end do
        call el(urep)
        if (step == 0) exit
        k = k + step
        if (k > n) exit
      end do
    end if
  end subroutine

  ! Records 5 to 8: minima and maxima along the pile, first node wins ties.
  subroutine along_extremes(g, n, h, nodes)
    integer, intent(in) :: g, n
    double precision, intent(in) :: h, nodes(8, 0:n)
    double precision :: vmin(8), vmax(8), xmin(8), xmax(8)
    integer :: k, i
    vmin = nodes(:, 0); vmax = nodes(:, 0); xmin = 0d0; xmax = 0d0
    do k = 1, n
      do i = 1, 8
        if (nodes(i, k) < vmin(i)) then
          vmin(i) = nodes(i, k); xmin(i) = k * h
        end if
        if (nodes(i, k) > vmax(i)) then
          vmax(i) = nodes(i, k); xmax(i) = k * h
        end if
      end do
    end do
    write(uwrk, "(1X,I8,2X,13E12.4)") g, vmin
    write(uwrk, "(1X,4X,'x(',A2,')',3X,13(F10.4,2X))") lu, xmin
    write(uwrk, "(1X,I8,2X,13E12.4)") g, vmax
    write(uwrk, "(1X,4X,'x(',A2,')',3X,13(F10.4,2X))") lu, xmax
  end subroutine

  subroutine merge(vmin, vmax, v, n, first)
    integer, intent(in) :: n
    double precision, intent(inout) :: vmin(n), vmax(n)
    double precision, intent(in) :: v(n)
    logical, intent(in) :: first
    integer :: i
    do i = 1, n
      if (first) then
        vmin(i) = v(i); vmax(i) = v(i)
      else
        if (v(i) > vmax(i)) vmax(i) = v(i)
        if (v(i) < vmin(i)) vmin(i) = v(i)
      end if
    end do
  end subroutine

  ! The print pass of row g in analysis a.
  subroutine print_pass(a, g, popt, pint, comb, first)
    integer, intent(in) :: a, g, popt, pint
    logical, intent(in) :: comb, first
    integer :: n, k, i, step
    double precision :: h, gtop(7), ltop(7), top(14), nodes(8, 0:100)
    n = ninc(g)
    h = plen(g) / n
    do k = 0, n
      do i = 1, 8
        nodes(i, k) = nodev(a, g, k, i)
      end do
    end do
    do i = 1, 7
      gtop(i) = topv(a, g, i, .false.)
      ltop(i) = topv(a, g, i, .true.)
    end do
    call row_section(g, h, n, gtop, ltop, nodes(:, 0:n), .false., popt, pint, comb)
    if (popt >= 2) then
      step = pstep(pint, n)
      k = 0
      do
        do i = 1, 4
          if (abs(nodes(i, k)) < 1.0d-14) nodes(i, k) = 1.0d-14
        end do
        if (step == 0) exit
        k = k + step
        if (k > n) exit
      end do
      write(urep, "(/,5X,'NUMBER OF ITERATIONS IN LLP = ',I5)") 4 + g
      write(urun, "(5X,'NUMBER OF ITERATIONS IN LLP = ',I4,' (PILE No ',I4,')')") 4 + g, g
    end if
    call along_extremes(g, n, h, nodes(:, 0:n))
    top(1:7) = gtop
    top(8:14) = ltop
    call merge(etmin(:, g), etmax(:, g), top, 14, first)
    do k = 0, n
      call merge(enmin(:, k, g), enmax(:, k, g), nodes(:, k), 8, first)
    end do
  end subroutine

  ! One solved analysis: Table L, iterations, Table M heading, print pass, extreme tables.
  subroutine analysis(a, popt, pint, comb, first)
    integer, intent(in) :: a, popt, pint
    logical, intent(in) :: comb, first
    double precision :: load(3), disp(3)
    integer :: g
    call cap_values(a, load, disp)
    call cap_table(load, disp, .false.)
    write(urep, "(/,/,10X,'NUMBER OF ITERATIONS = ',I3)") 7
    write(urun, "(/,10X,'NUMBER OF GLOBAL ITERATIONS = ',I4,/)") 7
    call merge(eload(:, 1), eload(:, 2), load, 3, first)
    call merge(edisp(:, 1), edisp(:, 2), disp, 3, first)
    call table_m(popt, .false.)
    open(uwrk, file=trim(workname), status='replace')
    do g = 1, nrow
      call print_pass(a, g, popt, pint, comb, first)
    end do
    close(uwrk)
    call extreme_tables(comb)
  end subroutine

  ! Reads the work file back and writes the six tables of extreme values to the summary file.
  subroutine extreme_tables(comb)
    logical, intent(in) :: comb
    write(usum, "(/,/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)")
    write(usum, "(7X,'* PILE TOP DISPLACEMENTS *')")
    write(usum, "(/,6X,' PILE GROUP ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'ROT. Z,',A3,2X,/,7X,'**********',2X,'***********',2X,'***********',2X,'***********')") &
      lu, lu, ru
    call top_table(1, 3)
    write(usum, "(/,7X,'* PILE TOP REACTIONS *')")
    write(usum, "(/,6X,' PILE GROUP ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'MOM Z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1,/,7X,'**********',2X,'***********',2X,'***********',2X,'************',2X,'****************')") &
      fu3, fu3, fu3, '-', lu, fu3, '/', lu, '**', '2'
    call top_table(2, 4)
    write(usum, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)")
    write(usum, "(7X,'* PILE TOP DISPLACEMENTS *')")
    write(usum, "(/,6X,' PILE GROUP ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'ROT. z,',A3,2X,/,7X,'**********',2X,'***********',2X,'***********',2X,'***********')") &
      lu, lu, ru
    call top_table(3, 3)
    write(usum, "(/,7X,'* PILE TOP REACTIONS *')")
    write(usum, "(/,6X,' PILE GROUP ','  AXIAL,',A3,3X,'LAT. y,',A3,3X,'MOM z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1,/,7X,'**********',2X,'***********',2X,'***********',2X,'************',2X,'****************')") &
      fu3, fu3, fu3, '-', lu, fu3, '/', lu, '**', '2'
    call top_table(4, 4)
    write(usum, "(/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')")
    write(usum, "(/,7X,'* MINIMUM VALUES AND LOCATIONS *')")
    call extreme_heading(comb)
    call along_table(5, comb)
    write(usum, "(/,7X,'* MAXIMUM VALUES AND LOCATIONS *')")
    call extreme_heading(comb)
    call along_table(7, comb)
  end subroutine

  subroutine extreme_heading(comb)
    logical, intent(in) :: comb
    if (comb) then
      write(usum, "(/,7X,'PILE',3X,'DEFLECTION',4X,'MOMENT',6X,'SHEAR',7X,' SOIL   ',5X,'TOTAL',5X,'FLEXURAL',1X,/,51X,'REACTION',6X,'STRESS',4X,'RIGIDITY',3X,'BEND. D/C     SHEAR D/C',/,9X,2X,7X,A2,8X,A3,A1,A2,7X,A3,8X,A3,A1,A2,4X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,7X,'*****',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********')") &
        lu, fu3, '-', lu, fu3, fu3, '/', lu, fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2'
    else
      write(usum, "(/,7X,'PILE',3X,'DEFLECTION',4X,'MOMENT',6X,'SHEAR',7X,' SOIL   ',4X,'TOTAL',5X,'FLEXURAL',1X,/,51X,'REACTION',5X,'STRESS',4X,'RIGIDITY',/,9X,2X,7X,A2,8X,A3,A1,A2,7X,A3,8X,A3,A1,A2,4X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,7X,'*****',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********',1X,'***********')") &
        lu, fu3, '-', lu, fu3, fu3, '/', lu, fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2'
    end if
  end subroutine

  ! The eight records of every row, read from the start of the work file.
  subroutine read_work(vals, deps, labels, rows)
    double precision, intent(out) :: vals(8, 8, nrow), deps(8, 8, nrow)
    character(len=5), intent(out) :: labels(8, nrow)
    integer, intent(out) :: rows(nrow)
    integer :: g, r, p
    vals = 0d0; deps = 0d0; labels = ' '
    open(uwrk, file=trim(workname), status='old')
    do g = 1, nrow
      do r = 1, 8
        select case (r)
        case (1, 3)
          read(uwrk, "(5X,I6,6X,3(G12.5,2X))") p, vals(1:3, r, g)
        case (2, 4)
          read(uwrk, "(5X,I6,6X,4(G12.5,2X))") p, vals(1:4, r, g)
        case (5, 7)
          read(uwrk, "(1X,I8,2X,8E12.4)") p, vals(1:8, r, g)
        case default
          read(uwrk, "(5X,A5,3X,8(F10.4,2X))") labels(r, g), deps(1:8, r, g)
        end select
        if (r /= 6 .and. r /= 8) rows(g) = p
      end do
    end do
    close(uwrk)
  end subroutine

  subroutine values11(v, n)
    integer, intent(in) :: n
    double precision, intent(in) :: v(n)
    integer :: i
    do i = 1, n
      call rc(usum, 11, 4, v(i)); call bl(usum, 2)
    end do
  end subroutine

  subroutine top_table(r, ncol)
    integer, intent(in) :: r, ncol
    double precision :: vals(8, 8, nrow), deps(8, 8, nrow), vmin(8), vmax(8)
    character(len=5) :: labels(8, nrow)
    integer :: rows(nrow), pmin(8), pmax(8), g, i
    call read_work(vals, deps, labels, rows)
    do g = 1, nrow
      call bl(usum, 7); call ic(usum, 6, rows(g)); call bl(usum, 6)
      call values11(vals(1:ncol, r, g), ncol)
      call el(usum)
      do i = 1, ncol
        if (g == 1) then
          vmin(i) = vals(i, r, g); vmax(i) = vals(i, r, g); pmin(i) = rows(g); pmax(i) = rows(g)
        else
          if (vals(i, r, g) < vmin(i)) then
            vmin(i) = vals(i, r, g); pmin(i) = rows(g)
          end if
          if (vals(i, r, g) > vmax(i)) then
            vmax(i) = vals(i, r, g); pmax(i) = rows(g)
          end if
        end if
      end do
    end do
    call bl(usum, 6); call el(usum)
    call bl(usum, 7); call tx(usum, '  MINIMUM '); call bl(usum, 2)
    call values11(vmin(1:ncol), ncol)
    call el(usum)
    write(usum, "(7X,'  Pile G. ',2X,6(I6,7X),I8)") pmin(1:ncol)
    call bl(usum, 7); call tx(usum, '  MAXIMUM '); call bl(usum, 2)
    call values11(vmax(1:ncol), ncol)
    call el(usum)
    write(usum, "(7X,'  Pile G. ',2X,6(I6,7X),I8)") pmax(1:ncol)
  end subroutine

  subroutine along_table(r, comb)
    integer, intent(in) :: r
    logical, intent(in) :: comb
    double precision :: vals(8, 8, nrow), deps(8, 8, nrow), vext(8)
    character(len=5) :: labels(8, nrow)
    integer :: rows(nrow), pext(8), g, i, ncol
    ncol = 6
    if (comb) ncol = 8
    call read_work(vals, deps, labels, rows)
    do g = 1, nrow
      call bl(usum, 2); call ic(usum, 8, rows(g)); call bl(usum, 2)
      do i = 1, ncol
        call rc(usum, 12, 4, vals(i, r, g))
      end do
      call el(usum)
      call bl(usum, 6); call tx(usum, labels(r + 1, g)); call bl(usum, 3)
      do i = 1, ncol
        call rc(usum, 10, 4, deps(i, r + 1, g)); call bl(usum, 2)
      end do
      call el(usum)
      do i = 1, ncol
        if (g == 1) then
          vext(i) = vals(i, r, g); pext(i) = rows(g)
        else if (r == 5 .and. vals(i, r, g) < vext(i)) then
          vext(i) = vals(i, r, g); pext(i) = rows(g)
        else if (r == 7 .and. vals(i, r, g) > vext(i)) then
          vext(i) = vals(i, r, g); pext(i) = rows(g)
        end if
      end do
    end do
    call bl(usum, 6); call el(usum)
    call bl(usum, 7)
    if (r == 5) then
      call tx(usum, 'Min.')
    else
      call tx(usum, 'Max.')
    end if
    call bl(usum, 1)
    do i = 1, ncol
      call rc(usum, 12, 4, vext(i))
    end do
    call el(usum)
    write(usum, "(7X,'Pile ',2X,13(I6,6X),I8)") pext(1:ncol)
  end subroutine

  ! The envelope report: which 1 cases, 2 combinations; kind 1 minimum, 2 maximum.
  subroutine envelope_report(which, kind, popt, pint)
    integer, intent(in) :: which, kind, popt, pint
    integer :: g, n, k
    double precision :: h, top(14), nodes(8, 0:100)
    logical :: comb
    comb = which == 2
    if (which == 1 .and. kind == 1) then
      write(urep, "(/,/,/,5X,'LOAD CASE ENV : ','1',/,5X,'CASE NAME     : ','MINIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD CASE ENV : ','1',/,5X,'CASE NAME     : ','MINIMUM ENVELOPE')")
      write(ures, "('LOAD CASE ENV : ','1')")
      write(usta, "('LOAD CASE ENV : ','1',/,6X,'MINIMUM ENVELOPE')")
    else if (which == 1) then
      write(urep, "(/,/,/,5X,'LOAD CASE ENV : ','2',/,5X,'CASE NAME     : ','MAXIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD CASE ENV : ','2',/,5X,'CASE NAME     : ','MAXIMUM ENVELOPE')")
      write(ures, "('LOAD CASE ENV : ','2')")
      write(usta, "('LOAD CASE ENV : ','2',/,6X,'MAXIMUM ENVELOPE')")
    else if (kind == 1) then
      write(urep, "(/,/,/,5X,'LOAD COMB. ENV : ','1',/,5X,'COMB. NAME     : ','MINIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD COMB. ENV : ','1',/,5X,'COMB. NAME     : ','MINIMUM ENVELOPE')")
      write(ures, "('LOAD COMB. ENV : ','1')")
      write(usta, "('LOAD COMB. ENV : ','1',/,6X,'MINIMUM ENVELOPE')")
    else
      write(urep, "(/,/,/,5X,'LOAD COMB. ENV : ','2',/,5X,'COMB. NAME     : ','MAXIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD COMB. ENV : ','2',/,5X,'COMB. NAME     : ','MAXIMUM ENVELOPE')")
      write(ures, "('LOAD COMB. ENV : ','2')")
      write(usta, "('LOAD COMB. ENV : ','2',/,6X,'MAXIMUM ENVELOPE')")
    end if
    write(usta, "('    1 CALCULATED AND PRINTED')")
    call cap_table(eload(:, kind), edisp(:, kind), .true.)
    call table_m(popt, .true.)
    open(uwrk, file=trim(workname), status='replace')
    do g = 1, nrow
      n = ninc(g)
      h = plen(g) / n
      if (kind == 1) then
        top = etmin(:, g)
      else
        top = etmax(:, g)
      end if
      do k = 0, n
        if (kind == 1) then
          nodes(:, k) = enmin(:, k, g)
        else
          nodes(:, k) = enmax(:, k, g)
        end if
      end do
      call row_section(g, h, n, top(1:7), top(8:14), nodes(:, 0:n), .true., popt, pint, comb)
      call along_extremes(g, n, h, nodes(:, 0:n))
    end do
    close(uwrk)
    call extreme_tables(comb)
  end subroutine

  subroutine open_files(name)
    character(len=*), intent(in) :: name
    open(urep, file=name // '.out', status='replace')
    open(usum, file=name // '.sum', status='replace')
    open(ures, file=name // '.res', status='replace')
    open(urun, file=name // '.run', status='replace')
    open(usta, file=name // '.status', status='replace')
    workname = name // '.piles'
  end subroutine

  subroutine close_files()
    close(urep); close(usum); close(ures); close(urun); close(usta)
  end subroutine
end module writers

program plane_results_report
  use writers
  implicit none
  ! Ordinary analyses.
  call set_units(1)
  call open_files('plane_case_print2')
  call analysis(1, 2, 7, .false., .true.)
  call close_files()
  call open_files('plane_comb_print1')
  call analysis(2, 1, 2, .true., .true.)
  call close_files()
  call open_files('plane_case_print0')
  call analysis(1, 0, 1, .false., .true.)
  call close_files()
  call set_units(2)
  call open_files('plane_comb_print2')
  call analysis(2, 2, 2, .true., .true.)
  call close_files()
  ! Envelopes of two load cases (print option 2 every 2nd node), English units.
  call set_units(1)
  call open_files('scratch')
  call analysis(1, 2, 7, .false., .true.)
  call analysis(2, 1, 1, .false., .false.)
  call close_files()
  call open_files('plane_envelope_cases')
  call envelope_report(1, 1, 2, 2)
  call envelope_report(1, 2, 2, 2)
  call close_files()
  ! Envelopes of two load combinations (print option 1), SI units.
  call set_units(2)
  call open_files('scratch')
  call analysis(1, 2, 2, .true., .true.)
  call analysis(2, 0, 1, .true., .false.)
  call close_files()
  call open_files('plane_envelope_combinations')
  call envelope_report(2, 1, 1, 3)
  call envelope_report(2, 2, 1, 3)
  call close_files()
end program
